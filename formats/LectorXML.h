#pragma once
// A small, tolerant reader of the XML files other planners write: elements,
// attributes and text, nothing more (no namespaces beyond dropping their
// prefix, no document types, no validation). Texts come out in Windows-1252.
// Broken files give a Spanish message, never a crash: the depth, the number
// of elements and the size are bounded.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct NodoXML {
    std::string Nombre;  // without a namespace prefix
    std::vector<std::pair<std::string, std::string>> Atributos;
    std::string Texto;  // the element's own text, entities decoded
    std::vector<NodoXML> Hijos;

    // The first child of that name, or nothing.
    const NodoXML* Hijo(std::string_view nombre) const;
    // Every child of that name, in order.
    std::vector<const NodoXML*> Todos(std::string_view nombre) const;
    // The text of the first child of that name, blanks trimmed; "" without one.
    std::string TextoDe(std::string_view nombre) const;
    // The value of an attribute, blanks trimmed; "" without one.
    std::string Atributo(std::string_view nombre) const;
};

// Bounds of what is read: larger or deeper documents are refused. The
// plans' elements carry a handful of attributes each (a position's Lat, Lon
// and Alt); an element with hundreds, or a document with more attributes than
// elements could ever need, is refused as it is met, before they are kept.
inline constexpr size_t kMaxBytesXML = 64u << 20;
inline constexpr size_t kMaxElementosXML = 500000;
inline constexpr size_t kMaxProfundidadXML = 64;
inline constexpr size_t kMaxAtributosElementoXML = 100;
inline constexpr size_t kMaxAtributosXML = 500000;

// Throws ErrorNavirox with the Spanish message of a text that begins with a
// UTF-16 byte order mark, which no reader of plans takes.
void RechazarUtf16(std::string_view bytes);

// The document's root element. UTF-8 (with or without a byte order mark) and
// the Latin code pages are read; characters Windows-1252 lacks become "?".
// Throws ErrorNavirox with a Spanish message when there is no element, the
// file is too large or too deep, has too many elements or attributes, or it
// is written in UTF-16.
NodoXML LeerXML(std::string_view bytes);
