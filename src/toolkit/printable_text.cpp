/*
 * Walks the text once, copying printable ASCII and whole valid UTF-8 sequences and escaping a
 * single byte otherwise. After an escaped byte the scan resumes at the very next one, so a broken
 * sequence does not swallow the good text behind it.
 */
#include "toolkit/printable_text.h"

#include <cstdio>

namespace vlx {
namespace {

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// Length of the well-formed UTF-8 sequence of a printable character that
// starts at i, or 0 (a stray byte, an overlong form, a C1 control).
std::size_t PrintableSequenceLength(std::string_view text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes could be read.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = ByteAt(text, i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length. The two-byte floor is 0xA0, not 0x80, to shut out the C1 controls: C2 85
  // decodes to 0x85 and is refused, C2 A0 passes.
  const char32_t smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  if (byte == '\\') {
    out += "\\\\";
  } else if (byte == '\n') {
    out += "\\n";
  } else if (byte == '\t') {
    out += "\\t";
  } else {
    char buffer[8];
    // Padded to three octal digits so that a digit following in the text cannot be taken for part
    // of the escape.
    std::snprintf(buffer, sizeof buffer, "\\%03o", byte);
    out += buffer;
  }
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char byte = ByteAt(text, i);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += text[i++];
    } else if (const std::size_t length = byte >= 0x80 ? PrintableSequenceLength(text, i) : 0) {
      out.append(text, i, length);
      i += length;
    } else {
      AppendEscaped(out, byte);
      ++i;
    }
  }
  return out;
}

}  // namespace vlx
