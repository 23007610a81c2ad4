/*
 * Reads an XML file in two stages: EnCp1252 turns the bytes into Windows-1252 text, then
 * Analizador makes a single pass over that text with one index. Analizador keeps a stack of open
 * nodes; text goes to the innermost node, start tags push onto the stack, end tags pop from it.
 * The size, element, attribute and depth bounds are checked as each item is met. The NodoXML
 * lookups scan the direct children in order.
 */
#include "formats/LectorXML.h"

#include "base/Conversion.h"
#include "base/Errores.h"

#include <optional>

const NodoXML* NodoXML::Hijo(std::string_view nombre) const
{
    // Returns the first match. The pointer points into Hijos and stays valid only while that
    // vector is left unchanged.
    for (const NodoXML& h : Hijos)
        if (h.Nombre == nombre) return &h;
    return nullptr;
}

std::vector<const NodoXML*> NodoXML::Todos(std::string_view nombre) const
{
    std::vector<const NodoXML*> r;
    for (const NodoXML& h : Hijos)
        if (h.Nombre == nombre) r.push_back(&h);
    return r;
}

std::string NodoXML::TextoDe(std::string_view nombre) const
{
    const NodoXML* h = Hijo(nombre);
    // A missing child and a child with only blanks both give "".
    return h ? std::string(Recortar(h->Texto)) : std::string();
}

std::string NodoXML::Atributo(std::string_view nombre) const
{
    for (const auto& [n, v] : Atributos)
        if (n == nombre) return std::string(Recortar(v));
    return {};
}

namespace {

bool EsBlanco(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

bool EsNombre(char ch)
{
    // Any byte that is not a blank or a markup sign counts as part of a name, including every
    // non-ASCII byte.
    return !EsBlanco(ch) && ch != '>' && ch != '/' && ch != '=' && ch != '<' && ch != '"' &&
           ch != '\'' && ch != '?' && ch != '!';
}

// The local part of a name: "gpx:wpt" -> "wpt".
std::string SinPrefijo(std::string_view n)
{
    // The last colon is used: "a:b:c" gives "c".
    const size_t dos = n.rfind(':');
    return std::string(dos == std::string_view::npos ? n : n.substr(dos + 1));
}

// A character reference's value, or nothing when it is not one.
std::optional<char32_t> Referencia(std::string_view cuerpo)
{
    // "#65" and "#x41" both give 65. At most 8 digits are accepted, so the value fits in 32 bits;
    // its range is not checked here.
    if (cuerpo.size() < 2 || cuerpo[0] != '#') return std::nullopt;
    const bool hex = cuerpo[1] == 'x' || cuerpo[1] == 'X';
    const std::string_view cifras = cuerpo.substr(hex ? 2 : 1);
    if (cifras.empty() || cifras.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (const char ch : cifras) {
        uint32_t d;
        if (ch >= '0' && ch <= '9') d = static_cast<uint32_t>(ch - '0');
        else if (hex && ch >= 'a' && ch <= 'f') d = static_cast<uint32_t>(ch - 'a' + 10);
        else if (hex && ch >= 'A' && ch <= 'F') d = static_cast<uint32_t>(ch - 'A' + 10);
        else return std::nullopt;
        v = v * (hex ? 16 : 10) + d;
    }
    return static_cast<char32_t>(v);
}

// Text with the five named entities and character references decoded; an
// unknown entity stays as written.
std::string Decodificar(std::string_view t)
{
    std::string r;
    r.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        const size_t amp = t.find('&', i);
        if (amp == std::string_view::npos) {
            r.append(t.substr(i));
            break;
        }
        r.append(t.substr(i, amp - i));
        const size_t fin = t.find(';', amp);
        // With no ';' within 12 characters, the '&' is kept as written and the scan resumes just
        // after it. For "a & b;", the body " b" is neither an entity nor a reference, so it is
        // copied unchanged.
        if (fin == std::string_view::npos || fin - amp > 12) {
            r += '&';
            i = amp + 1;
            continue;
        }
        const std::string_view cuerpo = t.substr(amp + 1, fin - amp - 1);
        if (cuerpo == "amp") r += '&';
        else if (cuerpo == "lt") r += '<';
        else if (cuerpo == "gt") r += '>';
        else if (cuerpo == "quot") r += '"';
        else if (cuerpo == "apos") r += '\'';
        else if (const auto c = Referencia(cuerpo)) {
            const int b = Cp1252DeUnicode(*c);
            // A code point that Windows-1252 lacks becomes '?'.
            r += b < 0 ? '?' : static_cast<char>(b);
        } else {
            r.append(t.substr(amp, fin - amp + 1));
        }
        i = fin + 1;
    }
    return r;
}

// The document in Windows-1252: UTF-8 unless the declaration names a Latin
// code page.
std::string EnCp1252(std::string_view bytes)
{
    // UTF-16 is refused before the UTF-8 byte order mark is looked at.
    RechazarUtf16(bytes);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (bytes.substr(0, 5) == "<?xml") {
        // If there is no "?>", find returns npos and the whole text is searched for the code-page
        // names.
        const std::string decl = MayusculasCp1252(bytes.substr(0, bytes.find("?>")));
        if (decl.find("8859-1") != std::string::npos || decl.find("1252") != std::string::npos ||
            decl.find("LATIN1") != std::string::npos)
            return std::string(bytes);
    }
    return Cp1252DeUtf8(bytes);
}

class Analizador {
public:
    explicit Analizador(std::string_view t) : t_(t) {}

    // `documento` is a placeholder at pila_[0]. A stack size above 1 means the reader is inside
    // the root.
    NodoXML Leer()
    {
        // pila_[0] holds the root once it is opened; a document with text or
        // a second element after the root keeps only the first root.
        NodoXML documento;
        pila_.push_back(&documento);
        while (i_ < t_.size()) {
            const size_t menor = t_.find('<', i_);
            if (menor == std::string_view::npos) {
                Texto(t_.substr(i_));
                break;
            }
            Texto(t_.substr(i_, menor - i_));
            i_ = menor;
            // The order of the tests matters: "<!--" and "<![CDATA[" must be tried before the
            // wider "<!" test.
            if (Empieza("<?")) Saltar("?>");
            else if (Empieza("<!--")) Saltar("-->");
            else if (Empieza("<![CDATA[")) Cdata();
            else if (Empieza("<!")) Declaracion();
            else if (Empieza("</")) Cierre();
            else Apertura();
        }
        if (documento.Hijos.empty())
            throw ErrorNavirox("El archivo no es un documento XML: no tiene ning\xFAn elemento.");
        return std::move(documento.Hijos.front());
    }

private:
    bool Empieza(std::string_view s) const { return t_.substr(i_, s.size()) == s; }

    void Saltar(std::string_view fin)
    {
        const size_t p = t_.find(fin, i_);
        // An unclosed comment or declaration uses up the rest of the text.
        i_ = p == std::string_view::npos ? t_.size() : p + fin.size();
    }

    void Texto(std::string_view s)
    {
        // Text outside the root is dropped. Pieces split by child elements are joined: "a<b/>c"
        // gives the parent "ac".
        if (pila_.size() > 1 && !s.empty()) pila_.back()->Texto += Decodificar(s);
    }

    void Cdata()
    {
        // 9 is the length of "<![CDATA[". CDATA text is kept without entity decoding.
        const size_t ini = i_ + 9;
        const size_t fin = t_.find("]]>", ini);
        // With no "]]>", substr with npos takes the rest of the text.
        const std::string_view s = t_.substr(ini, fin == std::string_view::npos ? fin : fin - ini);
        if (pila_.size() > 1) pila_.back()->Texto.append(s);
        i_ = fin == std::string_view::npos ? t_.size() : fin + 3;
    }

    // <!DOCTYPE ...> with perhaps an internal subset in brackets.
    void Declaracion()
    {
        // A '>' inside the bracketed internal subset does not end the declaration.
        int corchetes = 0;
        for (; i_ < t_.size(); ++i_) {
            if (t_[i_] == '[') ++corchetes;
            else if (t_[i_] == ']') --corchetes;
            else if (t_[i_] == '>' && corchetes <= 0) break;
        }
        ++i_;
    }

    std::string Nombre()
    {
        const size_t ini = i_;
        while (i_ < t_.size() && EsNombre(t_[i_])) ++i_;
        return std::string(t_.substr(ini, i_ - ini));
    }

    void Blancos()
    {
        while (i_ < t_.size() && EsBlanco(t_[i_])) ++i_;
    }

    // An end tag closes the innermost open element of that name and those
    // inside it; one that closes nothing is passed over.
    void Cierre()
    {
        // Skips the two characters "</".
        i_ += 2;
        const std::string nombre = SinPrefijo(Nombre());
        Saltar(">");
        // The search runs from the innermost element and stops at k == 1, so the document is never
        // popped. For the stack [doc, a, b, c], "</b>" matches at k = 2, and resize leaves [doc,
        // a].
        for (size_t k = pila_.size(); k-- > 1;) {
            if (pila_[k]->Nombre != nombre) continue;
            pila_.resize(k);
            return;
        }
    }

    void Apertura()
    {
        ++i_;
        NodoXML n;
        n.Nombre = SinPrefijo(Nombre());
        // Only the '<' has been consumed, so the following characters are read again as text.
        if (n.Nombre.empty()) {  // a lone "<" in the text
            Texto("<");
            return;
        }
        bool vacio = false;
        while (i_ < t_.size()) {
            Blancos();
            if (i_ >= t_.size()) break;
            if (t_[i_] == '>') {
                ++i_;
                break;
            }
            if (t_[i_] == '/') {
                // A '/' anywhere in the tag marks the element as empty; the loop then goes on to
                // the '>'.
                vacio = true;
                ++i_;
                continue;
            }
            const std::string clave = SinPrefijo(Nombre());
            if (clave.empty()) {  // a stray character inside the tag
                ++i_;
                continue;
            }
            // Both attribute limits are checked before the pair is stored, so a huge tag throws
            // before it uses memory.
            if (n.Atributos.size() == kMaxAtributosElementoXML)
                throw ErrorNavirox("El archivo XML tiene un elemento con demasiados atributos.");
            if (++atributos_ > kMaxAtributosXML)
                throw ErrorNavirox("El archivo XML tiene demasiados atributos.");
            Blancos();
            std::string valor;
            // An attribute with no '=' is kept with an empty value. An unquoted value is read as a
            // name, so it ends at the first blank or markup sign.
            if (i_ < t_.size() && t_[i_] == '=') {
                ++i_;
                Blancos();
                if (i_ < t_.size() && (t_[i_] == '"' || t_[i_] == '\'')) {
                    const char comilla = t_[i_++];
                    const size_t fin = t_.find(comilla, i_);
                    // An unclosed quote makes the value run to the end of the text.
                    const size_t hasta = fin == std::string_view::npos ? t_.size() : fin;
                    valor = Decodificar(t_.substr(i_, hasta - i_));
                    i_ = fin == std::string_view::npos ? t_.size() : fin + 1;
                } else {
                    valor = Nombre();
                }
            }
            n.Atributos.emplace_back(clave, std::move(valor));
        }
        // An element is counted even when it is then dropped for lying after the root.
        if (++elementos_ > kMaxElementosXML)
            throw ErrorNavirox("El archivo XML tiene demasiados elementos.");
        NodoXML* padre = pila_.back();
        // Text or elements after the root end are not part of the document.
        if (pila_.size() == 1 && !padre->Hijos.empty()) return;
        padre->Hijos.push_back(std::move(n));
        // An empty element is added to its parent but never opened, so it can hold no text or
        // children.
        if (vacio) return;
        // The stack size includes the document placeholder, so the depth is tested before the new
        // element is pushed.
        if (pila_.size() > kMaxProfundidadXML)
            throw ErrorNavirox("El archivo XML anida demasiados elementos.");
        pila_.push_back(&padre->Hijos.back());
    }

    std::string_view t_;
    size_t i_ = 0;
    // Both counters cover the whole document, not a single element.
    size_t elementos_ = 0;
    size_t atributos_ = 0;
    // Open elements from the document down. A child is only ever added to
    // the innermost one, so the pointers into its parents stay valid.
    std::vector<NodoXML*> pila_;
};

}  // namespace

void RechazarUtf16(std::string_view bytes)
{
    // The two-byte marks FF FE and FE FF are the UTF-16 byte order marks.
    if (bytes.size() >= 2 &&
        ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        throw ErrorNavirox("El archivo est\xE1 escrito en UTF-16, que no se puede leer.");
}

NodoXML LeerXML(std::string_view bytes)
{
    // The size is checked on the raw bytes, before any conversion copies them.
    if (bytes.size() > kMaxBytesXML)
        throw ErrorNavirox("El archivo es demasiado grande para ser un plan de vuelo.");
    const std::string texto = EnCp1252(bytes);
    // Analizador holds only a view of `texto`, which lives until this full expression ends.
    return Analizador(texto).Leer();
}
