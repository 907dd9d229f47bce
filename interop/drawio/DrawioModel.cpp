/*
 * Reads draw.io XML into the flat cell list of one page. TModelReader wraps a QXmlStreamReader,
 * and each of its readers starts just after an element's start tag and returns after the matching
 * end tag, counting depth as it goes; every token passes through Next, which stops at refused
 * tokens. ReadDrawioPage finds the root element: a bare mxGraphModel is a single page, while an
 * mxfile holds diagram elements. It gathers the names of all of them but reads only the requested
 * page, inline as XML or as text through ReadPageText. Counts and numbers are bounded, and each
 * error is an EImportError whose message gives the page and line.
 */
#include "interop/drawio/DrawioModel.h"

#include <QXmlStreamReader>
#include <cmath>

#include "interop/Formats.h"
#include "interop/GuardedXml.h"
#include "interop/drawio/DrawioContainer.h"

namespace tarnwick::interop::drawio {

namespace {

class TModelReader {
 public:
  TModelReader(QXmlStreamReader& AXml, QString AWhere) : FXml(AXml), FWhere(std::move(AWhere)) {}

  [[noreturn]] void Fail(const QString& AWhat) const {
    throw EImportError(QStringLiteral("%1line %2: %3").arg(FWhere).arg(FXml.lineNumber()).arg(AWhat));
  }

  // Reads the next token; DTDs with entities and XML errors stop the reading.
  QXmlStreamReader::TokenType Next() {
    const auto token = FXml.readNext();
    // A non-empty refusal from RefusedToken (entities, XML errors) ends the import with that
    // message.
    if (const QString refused = RefusedToken(FXml, token); !refused.isEmpty()) Fail(refused);
    return token;
  }

  // Call this right after a StartElement; it consumes up to and including the matching end tag.
  void SkipElement() {
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::StartElement) ++depth;
      if (t == QXmlStreamReader::EndElement) --depth;
      if (t == QXmlStreamReader::EndDocument) Fail(QStringLiteral("the document ends too early"));
    }
  }

  double Number(const QXmlStreamAttributes& A, QLatin1String AName, double ADefault = 0) {
    const QStringView text = A.value(AName);
    // A missing or empty attribute gives the default.
    if (text.isEmpty()) return ADefault;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) Fail(QStringLiteral("%1=\"%2\" is not a number").arg(AName).arg(text.left(40)));
    // Infinities, NaN and anything beyond kMaxCoordinate are rejected, so later sums and divisions
    // stay finite.
    if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate)
      Fail(QStringLiteral("%1=\"%2\" is out of range").arg(AName).arg(text.left(40)));
    return v;
  }

  TDot Point(const QXmlStreamAttributes& A) {
    return TDot{Number(A, QLatin1String("x")), Number(A, QLatin1String("y"))};
  }

  // At <mxGeometry>: its box, points and end points into ACell.
  void ReadGeometry(TCell& ACell) {
    const QXmlStreamAttributes a = FXml.attributes();
    ACell.X = Number(a, QLatin1String("x"));
    ACell.Y = Number(a, QLatin1String("y"));
    // A negative width or height is taken as its size.
    ACell.Width = std::abs(Number(a, QLatin1String("width")));
    ACell.Height = std::abs(Number(a, QLatin1String("height")));
    ACell.Relative = a.value(QLatin1String("relative")) == QLatin1String("1");
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      if (t != QXmlStreamReader::StartElement) continue;
      ++depth;
      const QXmlStreamAttributes pa = FXml.attributes();
      const QStringView as = pa.value(QLatin1String("as"));
      if (FXml.name() == QLatin1String("mxPoint")) {
        // An mxPoint at depth 3 sits inside a child of the geometry (the points array) and is a
        // waypoint; a direct child is a start or end point, chosen by its "as".
        if (depth == 3) {
          if (ACell.Points.size() >= size_t(kMaxPoints))
            Fail(QStringLiteral("an edge has more than %1 waypoints").arg(kMaxPoints));
          ACell.Points.push_back(Point(pa));
        } else if (as == QLatin1String("sourcePoint")) {
          ACell.SourcePoint = Point(pa);
        } else if (as == QLatin1String("targetPoint")) {
          ACell.TargetPoint = Point(pa);
        }
      }
    }
  }

  // At <mxCell>; AOuter holds the attributes of an <object>/<UserObject> around it.
  void ReadCell(const QXmlStreamAttributes* AOuter, std::vector<TCell>& ACells) {
    // The cap is checked before each cell is read, so a page can hold at most kMaxCells cells.
    if (ACells.size() >= size_t(kMaxCells)) Fail(QStringLiteral("the page has more than %1 cells").arg(kMaxCells));
    const QXmlStreamAttributes a = FXml.attributes();
    TCell cell;
    cell.Line = FXml.lineNumber();
    // Inside an object or UserObject wrapper, the id and the label come from the wrapper, and the
    // label is read from "label" rather than "value".
    cell.Id = (AOuter ? AOuter->value(QLatin1String("id")) : a.value(QLatin1String("id"))).toString();
    cell.Value = AOuter ? AOuter->value(QLatin1String("label")).toString() : a.value(QLatin1String("value")).toString();
    cell.Parent = a.value(QLatin1String("parent")).toString();
    cell.Source = a.value(QLatin1String("source")).toString();
    cell.Target = a.value(QLatin1String("target")).toString();
    cell.Style = a.value(QLatin1String("style")).toString();
    cell.Vertex = a.value(QLatin1String("vertex")) == QLatin1String("1");
    cell.Edge = a.value(QLatin1String("edge")) == QLatin1String("1");
    // Cells are visible unless visible="0".
    cell.Visible = a.value(QLatin1String("visible")) != QLatin1String("0");
    // Depth only goes down: ReadGeometry and SkipElement each consume their element's end tag
    // themselves.
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) --depth;
      if (t != QXmlStreamReader::StartElement) continue;
      if (FXml.name() == QLatin1String("mxGeometry"))
        ReadGeometry(cell);
      else
        SkipElement();
    }
    ACells.push_back(std::move(cell));
  }

  // At <mxGraphModel>: every cell under its <root>.
  std::vector<TCell> ReadModel() {
    std::vector<TCell> cells;
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndDocument) Fail(QStringLiteral("the document ends too early"));
      if (t == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      if (t != QXmlStreamReader::StartElement) continue;
      const QStringView name = FXml.name();
      // Entering <root> lets its children be read; any other unknown element is skipped whole.
      if (name == QLatin1String("root")) {
        ++depth;
      } else if (name == QLatin1String("mxCell")) {
        ReadCell(nullptr, cells);
      } else if (name == QLatin1String("object") || name == QLatin1String("UserObject")) {
        // User data around a cell: the label and id are the wrapper's.
        const QXmlStreamAttributes outer = FXml.attributes();
        bool found = false;
        for (int inner = 1; inner > 0;) {
          const auto u = Next();
          if (u == QXmlStreamReader::EndElement) --inner;
          if (u != QXmlStreamReader::StartElement) continue;
          // Only the first mxCell inside a wrapper is read; later ones are skipped.
          if (FXml.name() == QLatin1String("mxCell") && !found) {
            ReadCell(&outer, cells);
            found = true;
          } else {
            SkipElement();
          }
        }
      } else {
        SkipElement();
      }
    }
    return cells;
  }

 private:
  QXmlStreamReader& FXml;
  QString FWhere;
};

// The cells of a page whose model is stored as text.
std::vector<TCell> ReadPageText(const QString& AText, int APage) {
  // Page numbers in messages count from 1.
  const QString where = QStringLiteral("page %1, ").arg(APage + 1);
  QByteArray xml;
  try {
    xml = DecodePageText(AText);
  } catch (const EImportError& e) {
    // A decoding error gets the page prefix too.
    throw EImportError(where + e.Message());
  }
  QXmlStreamReader reader(xml);
  // "decoded" marks that the line numbers refer to the decoded XML, not to the file.
  TModelReader model(reader, where + QStringLiteral("decoded "));
  // Skips the prolog up to the first element; running out of input first means the text held no
  // diagram.
  while (model.Next() != QXmlStreamReader::StartElement) {
    if (reader.atEnd()) model.Fail(QStringLiteral("the page holds no diagram"));
  }
  if (reader.name() != QLatin1String("mxGraphModel"))
    model.Fail(QStringLiteral("<%1> where the page's <mxGraphModel> belongs").arg(reader.name()));
  return model.ReadModel();
}

}  // namespace

// APage counts from 0; kNamesOnly only gathers the page names.
TDrawioPage ReadDrawioPage(const QByteArray& AXml, int APage) {
  QXmlStreamReader xml(AXml);
  TModelReader reader(xml, QString());
  TDrawioPage page;
  page.Page = APage;
  auto token = reader.Next();
  while (token != QXmlStreamReader::StartElement) {
    if (xml.atEnd()) reader.Fail(QStringLiteral("the file holds no diagram"));
    token = reader.Next();
  }
  if (xml.name() == QLatin1String("mxGraphModel")) {
    page.PageNames.append(QStringLiteral("Page-1"));
    // A bare mxGraphModel is a single page named "Page-1", so only page 0 exists.
    if (APage == kNamesOnly) return page;
    if (APage != 0) throw EImportError(QStringLiteral("the file has 1 page; there is no page %1").arg(APage + 1));
    page.Cells = reader.ReadModel();
    return page;
  }
  if (xml.name() != QLatin1String("mxfile"))
    reader.Fail(QStringLiteral("<%1> is not a draw.io diagram (expected <mxfile>)").arg(xml.name()));
  bool read = false;
  // Walks the children of <mxfile>; anything other than <diagram> is skipped whole.
  for (int depth = 1; depth > 0;) {
    const auto t = reader.Next();
    if (t == QXmlStreamReader::EndDocument) reader.Fail(QStringLiteral("the document ends too early"));
    if (t == QXmlStreamReader::EndElement) {
      --depth;
      continue;
    }
    if (t != QXmlStreamReader::StartElement) continue;
    if (xml.name() != QLatin1String("diagram")) {
      reader.SkipElement();
      continue;
    }
    const int index = int(page.PageNames.size());
    QString name = xml.attributes().value(QLatin1String("name")).toString();
    // An unnamed page is called "Page-n", n counting from 1.
    page.PageNames.append(name.isEmpty() ? QStringLiteral("Page-%1").arg(index + 1) : name);
    // Pages other than the requested one only contribute their name.
    if (index != APage) {
      reader.SkipElement();
      continue;
    }
    // Either the model as XML, or text (compressed, or escaped XML).
    QString text;
    for (int inner = 1; inner > 0;) {
      const auto u = reader.Next();
      if (u == QXmlStreamReader::EndElement) {
        --inner;
      } else if (u == QXmlStreamReader::Characters) {
        // The size is checked before each chunk is appended, so the collected text never passes
        // kMaxImportFileBytes.
        if (text.size() + xml.text().size() > kMaxImportFileBytes) reader.Fail(QStringLiteral("the page is too large"));
        text += xml.text();
      } else if (u == QXmlStreamReader::StartElement) {
        if (xml.name() == QLatin1String("mxGraphModel") && !read) {
          // The inline model shares this stream reader, so reading it moves this loop past the
          // model.
          TModelReader inPage(xml, QStringLiteral("page %1, ").arg(index + 1));
          page.Cells = inPage.ReadModel();
          read = true;
        } else {
          reader.SkipElement();
        }
      }
    }
    if (!read) {
      // A page with neither an inline model nor text, apart from whitespace, counts as read and
      // has no cells.
      if (text.trimmed().isEmpty()) {
        read = true;  // an empty page
      } else {
        page.Cells = ReadPageText(text, index);
        read = true;
      }
    }
  }
  if (page.PageNames.isEmpty()) throw EImportError(QStringLiteral("the file has no pages"));
  // For example, two pages with APage 4 give "the file has 2 pages; there is no page 5".
  if (!read && APage != kNamesOnly)
    throw EImportError(QStringLiteral("the file has %1 page%2; there is no page %3")
                           .arg(page.PageNames.size())
                           .arg(page.PageNames.size() == 1 ? "" : "s")
                           .arg(APage + 1));
  return page;
}

}  // namespace tarnwick::interop::drawio
