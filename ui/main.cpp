// Program entry: the application object, the shared state and the main
// window; the window's first activation loads the data.
#include "core/Estado.h"
#include "qt/Servicios.h"
#include "qt/TraduccionQt.h"
#include "ui/TfMain.h"

#include <QApplication>
#include <QProxyStyle>

namespace {
// Tooltips come up 100 ms after the pointer rests on a control; how long each
// stays is set on the control itself (100 s).
class EstiloNavirox : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override
    {
        if (h == QStyle::SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Celestrovia"));
    QCoreApplication::setApplicationName(QStringLiteral("Navirox"));
    app.setStyle(new EstiloNavirox);
    CargarTraduccionQt(app);  // without it Qt's own texts stay in English

    ServiciosQt servicios;
    Estado estado;
    TfMain fMain(estado, servicios);
    fMain.show();
    return app.exec();
}
