#pragma once
// The terminal speaks UTF-8; the program's texts are Windows-1252 bytes.
#include <string>
#include <string_view>

// Windows-1252 to UTF-8. The five bytes that code page leaves undefined pass
// through as the control characters of the same number.
std::string Utf8DeCp1252(std::string_view texto);
