#pragma once
// A Spanish desktop's number settings for tests: the global C++ locale gets a
// comma as decimal point and "." grouping of thousands while an object of
// this class lives, and the C library too where the machine has such a
// locale. The program's texts must not change with them.
#include <clocale>
#include <locale>
#include <string>

class LocaleComa {
public:
    LocaleComa()
    {
        std::locale::global(std::locale(std::locale::classic(), new ComaDecimal));
        for (const char* nombre : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, nombre)) break;
    }
    ~LocaleComa()
    {
        std::locale::global(anterior_);
        std::setlocale(LC_ALL, "C");
    }
    LocaleComa(const LocaleComa&) = delete;
    LocaleComa& operator=(const LocaleComa&) = delete;

private:
    struct ComaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale anterior_ = std::locale();
};
