/*
 * Converts settings between INI text in the form Qt reads and a map from slash-separated key paths
 * to values. Reading and writing the text deal only with lines, sections and key escapes; the
 * values pass through as the encoded bytes they are. Turning those bytes into a text, a list or a
 * byte array is a second step, done by the encode and decode functions with one shared escaper and
 * one shared reader. The caller picks the decoder that fits the key, and a leading "@" tells typed
 * values from plain texts.
 */
#include "host/panel/preferences_ini.h"

#include <QByteArrayView>

namespace orvo::panel {
namespace {

const QString kGeneral = QStringLiteral("General");
// Stands for an empty list. An empty value would not do, since DecodePreferenceList reads that as
// a list of one empty text.
const QByteArray kInvalid = QByteArrayLiteral("@Invalid()");
const QByteArray kBytesStart = QByteArrayLiteral("@ByteArray(");

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// ASCII only, so an accented letter is escaped and EscapeKey can narrow what passes to a char
// without loss.
bool IsPlainKeyCharacter(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

bool IsLoneSurrogate(const QString& text, qsizetype index) {
  const QChar c = text[index];
  if (c.isHighSurrogate()) return index + 1 >= text.size() || !text[index + 1].isLowSurrogate();
  return c.isLowSurrogate() && (index == 0 || !text[index - 1].isHighSurrogate());
}

// A key or section name: a folder separator is written as a backslash, anything but letters,
// digits and "_-." as %XX (or %UXXXX beyond Latin-1).
QByteArray EscapeKey(const QString& key) {
  QByteArray escaped;
  for (const QChar character : key) {
    // Works on UTF-16 units: a space becomes %20, the euro sign %U20AC, and a character beyond 16
    // bits two %U escapes that UnescapeKey joins again. As "=", "[" and ";" are escaped too, a
    // written key can't be taken for a section header or a comment, nor be split early.
    const char16_t c = character.unicode();
    if (c == '/')
      escaped += '\\';
    else if (IsPlainKeyCharacter(c))
      escaped += static_cast<char>(c);
    else if (c <= 0xFF)
      escaped += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    else
      escaped += "%U" + QByteArray::number(c, 16).rightJustified(4, '0').toUpper();
  }
  return escaped;
}

QString UnescapeKey(QByteArrayView key) {
  QString name;
  for (qsizetype index = 0; index < key.size(); ++index) {
    const char c = key[index];
    if (c == '\\') {
      name += QLatin1Char('/');
      continue;
    }
    // The digit counts are fixed at two and four, matching the zero padding EscapeKey applies. A
    // "%" without valid digits after it stays in the name as it is.
    const bool wide = c == '%' && index + 1 < key.size() && key[index + 1] == 'U';
    const qsizetype digits = wide ? 4 : 2;
    const qsizetype first = index + (wide ? 2 : 1);
    bool parsed = false;
    if (c == '%' && first + digits <= key.size()) {
      const uint value = QByteArray(key.sliced(first, digits).data(), digits).toUInt(&parsed, 16);
      if (parsed) {
        name += QChar(static_cast<char16_t>(value));
        // Stops on the escape's last digit, as the loop's own increment steps past it.
        index = first + digits - 1;
      }
    }
    if (!parsed) name += QLatin1Char(c);
  }
  return name;
}

// A value's text with the escapes Qt's reader undoes: control characters and quotes escaped,
// the whole quoted where it holds a separator or starts or ends with a space. Bytes are written
// one per character with everything beyond ASCII escaped; texts as UTF-8.
void AppendEscaped(QByteArray& out, const QString& text, bool asUtf8) {
  // The buffer may already hold earlier list parts, so the quotes and the checks for edge spaces
  // must apply from here on only.
  const qsizetype start = out.size();
  bool needsQuotes = false;
  bool escapeNextIfHexDigit = false;
  for (qsizetype index = 0; index < text.size(); ++index) {
    const char16_t c = text[index].unicode();
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    // A hex escape goes on while hex digits follow, so a digit right after one is escaped too.
    if (escapeNextIfHexDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
      // The flag stays set, because this escape is open-ended as well. U+0001 followed by "ab"
      // comes out as \x1\x61\x62; a plain "a" would be read as part of the first number.
      out += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    escapeNextIfHexDigit = false;
    switch (c) {
      // Read back as an octal escape, which runs on while octal digits follow, so it needs the
      // same guard as the hex ones.
      case '\0': out += "\\0"; escapeNextIfHexDigit = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        // A lone surrogate has no UTF-8 form; its escape keeps it as it was.
        if (c <= 0x1F || (c >= 0x7F && !asUtf8) || IsLoneSurrogate(text, index)) {
          out += "\\x" + QByteArray::number(c, 16);
          escapeNextIfHexDigit = true;
        } else if (c < 0x80) {
          out += static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c)) {
          // Both halves of a pair are encoded together, since neither has a UTF-8 form alone; the
          // extra increment skips the low half.
          out += QStringView(text).sliced(index, 2).toUtf8();
          ++index;
        } else {
          out += QStringView(text).sliced(index, 1).toUtf8();
        }
    }
  }
  // The reader drops unquoted spaces at the edges. The size test keeps an empty text from being
  // indexed, and such a text is written as nothing at all.
  if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, '"');
    out += '"';
  }
}

// A text that starts with "@" would read as a typed value; its "@" is doubled.
QString GuardedText(const QString& text) { return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text; }

// A text as Qt reads it back: a doubled "@" undone, and a text Qt wrapped in "@String(...)" (it
// does so for one that holds a NUL) unwrapped.
QString UnguardedText(const QString& text) {
  if (text.startsWith(QStringLiteral("@@"))) return text.mid(1);
  // The 8 is the length of "@String(". A user's own text of that shape is not unwrapped, because
  // GuardedText has stored it with a doubled "@".
  if (text.startsWith(QStringLiteral("@String(")) && text.endsWith(QLatin1Char(')'))) return text.mid(8).chopped(1);
  return text;
}

// For a list, the parts are in list and text only holds the part last read; otherwise text is the
// whole value.
struct UnescapedValue {
  QString text;
  QStringList list;
  bool isList = false;
};

// What Qt's reader makes of a value: escapes undone, quotes taken away, spaces around the parts
// dropped unless quoted, and a list where a comma stands outside quotes.
UnescapedValue Unescape(QByteArrayView raw) {
  static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                         {'v', '\v'}, {'"', '"'},  {'?', '?'},   {'\'', '\''}, {'\\', '\\'}};
  UnescapedValue value;
  bool inQuotes = false;
  bool quoted = false;
  qsizetype index = 0;
  // Length of the text that chopSpaces must not cut into. It moves forward after escapes and
  // closing quotes, so spaces that were escaped or quoted survive while plain trailing ones go.
  qsizetype chopLimit = 0;
  const auto skipSpaces = [&] {
    while (index < raw.size() && (raw[index] == ' ' || raw[index] == '\t')) ++index;
    chopLimit = value.text.size();
  };
  const auto chopSpaces = [&] {
    if (quoted) return;
    while (value.text.size() > chopLimit && (value.text.back() == QLatin1Char(' ') || value.text.back() == QLatin1Char('\t')))
      value.text.chop(1);
  };
  skipSpaces();
  while (index < raw.size()) {
    const char c = raw[index];
    if (c == '\\') {
      ++index;
      if (index >= raw.size()) break;
      const char escape = raw[index++];
      bool simple = false;
      for (const auto& [letter, meaning] : kEscapes) {
        if (escape != letter) continue;
        value.text += QLatin1Char(meaning);
        simple = true;
      }
      if (!simple && (escape == 'x' || OctalValue(escape) >= 0)) {
        const bool hex = escape == 'x';
        // An octal escape's first digit is already consumed here, whereas "x" carries no value, so
        // \x without digits adds nothing. Long digit runs keep their low 16 bits.
        char16_t code = hex ? 0 : static_cast<char16_t>(OctalValue(escape));
        bool any = !hex;
        for (int digit = 0; index < raw.size() && (digit = hex ? HexValue(raw[index]) : OctalValue(raw[index])) >= 0; ++index) {
          code = static_cast<char16_t>(code * (hex ? 16 : 8) + digit);
          any = true;
        }
        if (any) value.text += QChar(code);
      }
      chopLimit = value.text.size();
      continue;
    }
    if (c == '"') {
      ++index;
      quoted = true;
      inQuotes = !inQuotes;
      // Spaces after a closing quote are outside the value, so they are skipped.
      if (!inQuotes) skipSpaces();
      continue;
    }
    // For a , "b " the plain space after a is chopped and a is stored, then quoted is cleared for
    // the next part, whose quoted space is kept.
    if (c == ',' && !inQuotes) {
      chopSpaces();
      value.isList = true;
      value.list.push_back(value.text);
      value.text.clear();
      quoted = false;
      ++index;
      skipSpaces();
      continue;
    }
    // Takes the first character unconditionally, which moves past a comma inside quotes. The run
    // ends only at ASCII characters, so no multi-byte UTF-8 sequence is split.
    qsizetype end = index + 1;
    while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',') ++end;
    value.text += QString::fromUtf8(raw.sliced(index, end - index));
    index = end;
  }
  chopSpaces();
  // The last part has no comma after it to store it. A value ending in a comma therefore gains an
  // empty last part.
  if (value.isList) value.list.push_back(value.text);
  return value;
}

}  // namespace

PreferenceEntries ParsePreferencesIni(std::string_view text) {
  PreferenceEntries entries;
  QString section;
  const QByteArrayView all(text.data(), static_cast<qsizetype>(text.size()));
  qsizetype start = 0;
  while (start < all.size()) {
    // Either line-end character ends a line; the empty line this yields between CR and LF is
    // skipped below.
    qsizetype end = start;
    while (end < all.size() && all[end] != '\n' && all[end] != '\r') ++end;
    const QByteArrayView line = all.sliced(start, end - start).trimmed();
    start = end + 1;
    if (line.isEmpty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const qsizetype close = line.indexOf(']');
      // A header without its closing bracket takes the rest of the line as the name.
      section = UnescapeKey(line.sliced(1, (close < 0 ? line.size() : close) - 1));
      if (section.compare(kGeneral, Qt::CaseInsensitive) == 0) section.clear();
      continue;
    }
    // The first "=" is the divider, as any in a key is written as %3D; later ones belong to the
    // value.
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0) continue;
    const QString key = UnescapeKey(line.first(equals).trimmed());
    if (key.isEmpty()) continue;
    entries.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key,
                   line.sliced(equals + 1).trimmed().toByteArray());
  }
  return entries;
}

std::string WritePreferencesIni(const PreferenceEntries& entries) {
  // Keys without a folder first, under [General], then one section per first folder.
  QMap<QString, QByteArray> sections;
  // Only the first folder names the section: a/b/c goes under [a] as b\c, which the parser joins
  // back to a/b/c. The map sorts the empty name first, which puts [General] on top.
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    const qsizetype slash = entry.key().indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QString() : entry.key().first(slash);
    const QString key = slash < 0 ? entry.key() : entry.key().sliced(slash + 1);
    // The value is copied unchanged, so it must already be encoded; a raw line break in it would
    // end the entry early.
    sections[section] += EscapeKey(key) + '=' + entry.value() + '\n';
  }
  QByteArray text;
  for (auto section = sections.begin(); section != sections.end(); ++section) {
    if (!text.isEmpty()) text += '\n';
    text += '[' + (section.key().isEmpty() ? kGeneral.toLatin1() : EscapeKey(section.key())) + "]\n";
    text += section.value();
  }
  return text.toStdString();
}

QByteArray EncodePreferenceText(const QString& text) {
  QByteArray encoded;
  AppendEscaped(encoded, GuardedText(text), true);
  return encoded;
}

QByteArray EncodePreferenceList(const QStringList& texts) {
  if (texts.isEmpty()) return kInvalid;
  QByteArray encoded;
  for (const QString& text : texts) {
    if (!encoded.isEmpty()) encoded += ", ";
    // Commas inside a text get quoted here, so only those between the texts divide the list.
    AppendEscaped(encoded, GuardedText(text), true);
  }
  return encoded;
}

QByteArray EncodePreferenceBytes(const QByteArray& bytes) {
  QByteArray encoded;
  // Latin-1 maps each byte to the character of the same number, and everything from 0x7F up is
  // then escaped. The leading "@" is left undoubled because it has to be read as a type marker.
  AppendEscaped(encoded, QString::fromLatin1(kBytesStart + bytes + ')'), false);
  return encoded;
}

QString DecodePreferenceText(const QByteArray& encoded) {
  const UnescapedValue value = Unescape(encoded);
  // An unquoted comma makes the value a list, which gives a null string here rather than its first
  // part.
  if (value.isList || value.text == QLatin1StringView(kInvalid)) return QString();
  return UnguardedText(value.text);
}

QStringList DecodePreferenceList(const QByteArray& encoded) {
  const UnescapedValue value = Unescape(encoded);
  // A list of one text is written just like a plain text, so a value without a dividing comma is
  // read as a single element.
  if (!value.isList) {
    if (value.text == QLatin1StringView(kInvalid)) return {};
    return {UnguardedText(value.text)};
  }
  QStringList texts;
  for (const QString& text : value.list) texts.push_back(UnguardedText(text));
  return texts;
}

QByteArray DecodePreferenceBytes(const QByteArray& encoded) {
  const UnescapedValue value = Unescape(encoded);
  // Both ends are checked before slicing, so the cuts below stay within the text. Other values
  // give an empty array, the same result as a stored empty one.
  if (value.isList || !value.text.startsWith(QLatin1StringView(kBytesStart)) || !value.text.endsWith(QLatin1Char(')')))
    return {};
  return QStringView(value.text).sliced(kBytesStart.size()).chopped(1).toLatin1();
}

}  // namespace orvo::panel
