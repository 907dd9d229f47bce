#include "interop/drawio/DrawioStyle.h"

#include <QColor>
#include <cmath>

namespace tarnwick::interop::drawio {

TDrawioStyle::TDrawioStyle(const QString& AStyle) {
  for (QStringView part : QStringView(AStyle).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    part = part.trimmed();
    if (part.isEmpty()) continue;
    const qsizetype eq = part.indexOf(QLatin1Char('='));
    if (eq < 0) {
      if (FBaseName.isEmpty()) FBaseName = part.toString();
      FPairs.emplace_back(part.toString(), QStringLiteral("1"));
    } else {
      // A later value of the same key wins, as in draw.io.
      QString key = part.left(eq).trimmed().toString();
      QString value = part.mid(eq + 1).trimmed().toString();
      auto it = std::find_if(FPairs.begin(), FPairs.end(), [&](const auto& p) { return p.first == key; });
      if (it != FPairs.end())
        it->second = std::move(value);
      else
        FPairs.emplace_back(std::move(key), std::move(value));
    }
  }
}

const QString* TDrawioStyle::Find(QStringView AKey) const {
  for (const auto& [key, value] : FPairs)
    if (key == AKey) return &value;
  return nullptr;
}

QString TDrawioStyle::Value(QStringView AKey, const QString& ADefault) const {
  const QString* v = Find(AKey);
  return v ? *v : ADefault;
}

double TDrawioStyle::Number(QStringView AKey, double ADefault) const {
  const QString* v = Find(AKey);
  if (!v) return ADefault;
  bool ok = false;
  const double d = v->toDouble(&ok);
  return ok && std::isfinite(d) ? d : ADefault;
}

bool TDrawioStyle::Flag(QStringView AKey, bool ADefault) const {
  const QString* v = Find(AKey);
  if (!v) return ADefault;
  if (*v == QLatin1String("1") || *v == QLatin1String("true")) return true;
  if (*v == QLatin1String("0") || *v == QLatin1String("false")) return false;
  return ADefault;
}

QString TDrawioStyle::Shape() const {
  const QString* v = Find(u"shape");
  return v ? *v : FBaseName;
}

std::optional<TColor> TDrawioStyle::Colour(QStringView AKey, bool* ANone) const {
  const QString* v = Find(AKey);
  if (ANone) *ANone = v && *v == QLatin1String("none");
  if (!v) return std::nullopt;
  return ParseColour(*v);
}

std::optional<TColor> ParseColour(QStringView AText) {
  QStringView text = AText.trimmed();
  if (text.startsWith(QLatin1String("light-dark("))) {
    text = text.mid(11);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    text = (comma >= 0 ? text.left(comma) : text).trimmed();
  }
  if (text.isEmpty() || text == QLatin1String("none") || text == QLatin1String("default") ||
      text == QLatin1String("inherit"))
    return std::nullopt;
  QColor c;
  if (text.startsWith(QLatin1Char('#')) || text.size() <= 32) c = QColor::fromString(text);
  if (!c.isValid()) return std::nullopt;
  // TColor keeps blue in the high byte.
  return TColor(c.red() | c.green() << 8 | c.blue() << 16);
}

namespace {

bool IsBlockTag(QStringView ATag) {
  static const char* const kTags[] = {"div", "p", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "table"};
  for (const char* t : kTags)
    if (ATag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString DecodeReference(QStringView ARef) {
  static const std::pair<const char*, char16_t> kNames[] = {{"amp", u'&'},   {"lt", u'<'},    {"gt", u'>'},
                                                            {"quot", u'"'},  {"apos", u'\''}, {"nbsp", u'\u00a0'},
                                                            {"ndash", u'–'}, {"mdash", u'—'}, {"hellip", u'…'}};
  if (ARef.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const uint code = ARef.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? ARef.mid(2).toUInt(&ok, 16)
                                                                               : ARef.mid(1).toUInt(&ok, 10);
    if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
      const char32_t c = code;
      return QString::fromUcs4(&c, 1);
    }
    return QString();
  }
  for (const auto& [name, c] : kNames)
    if (ARef == QLatin1String(name)) return QString(QChar(c));
  return QStringLiteral("&%1;").arg(ARef);
}

}  // namespace

QString HtmlToPlainText(const QString& AHtml) {
  QString out;
  out.reserve(AHtml.size());
  bool space = false;  // a white-space run waits to be written as one space
  const auto breakLine = [&] {
    space = false;
    out.append(QLatin1Char('\n'));
  };
  const auto blockBoundary = [&] {
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n'))) breakLine();
    space = false;
  };
  const qsizetype n = AHtml.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = AHtml[i];
    if (c == QLatin1Char('<')) {
      const qsizetype close = AHtml.indexOf(QLatin1Char('>'), i + 1);
      if (close < 0) break;  // an unfinished tag shows nothing
      QStringView tag = QStringView(AHtml).mid(i + 1, close - i - 1).trimmed();
      i = close;
      const bool closing = tag.startsWith(QLatin1Char('/'));
      if (closing) tag = tag.mid(1);
      qsizetype end = 0;
      while (end < tag.size() && tag[end].isLetterOrNumber()) ++end;
      const QStringView name = tag.left(end);
      if (name.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
        breakLine();
      else if (IsBlockTag(name))
        blockBoundary();
      continue;
    }
    if (c.isSpace()) {
      space = true;
      continue;
    }
    if (space && !out.isEmpty() && !out.endsWith(QLatin1Char('\n'))) out.append(QLatin1Char(' '));
    space = false;
    if (c == QLatin1Char('&')) {
      const qsizetype semi = AHtml.indexOf(QLatin1Char(';'), i + 1);
      if (semi > i && semi - i <= 10) {
        QString decoded = DecodeReference(QStringView(AHtml).mid(i + 1, semi - i - 1));
        if (decoded == QString(QChar(0xa0))) decoded = QStringLiteral(" ");
        out.append(decoded);
        i = semi;
        continue;
      }
    }
    out.append(c);
  }
  while (out.endsWith(QLatin1Char('\n')) || out.endsWith(QLatin1Char(' '))) out.chop(1);
  return out;
}

}  // namespace tarnwick::interop::drawio
