// Damaged and hostile draw.io files: each is refused with a message saying what is wrong
// (and where, for XML), nothing crashes or grows without bound, and the diagram that was
// open stays exactly as it was.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>

#include "InteropFixture.h"
#include "diagram/model/DiagramBlock.h"
#include "interop/drawio/DrawioStyle.h"
#include "platform/core/Stream.h"

namespace tarnwick::test {
namespace {

using interop::EImportError;

// Raw deflate of ABytes zero bytes, base64: a page a few hundred kilobytes long that
// would inflate to ABytes.
QByteArray DeflatedZeros(qint64 ABytes) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  const QByteArray chunk(1 << 20, '\0');
  QByteArray out(1 << 20, '\0');
  QByteArray packed;
  for (qint64 left = ABytes; left > 0 || z.avail_in > 0;) {
    if (z.avail_in == 0 && left > 0) {
      const qint64 n = std::min<qint64>(left, chunk.size());
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
      z.avail_in = uInt(n);
      left -= n;
    }
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, left > 0 ? Z_NO_FLUSH : Z_FINISH);
    packed.append(out.constData(), out.size() - z.avail_out);
    if (left == 0 && z.avail_in == 0) {
      for (int rc = Z_OK; rc != Z_STREAM_END;) {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        rc = deflate(&z, Z_FINISH);
        packed.append(out.constData(), out.size() - z.avail_out);
      }
      break;
    }
  }
  deflateEnd(&z);
  return packed.toBase64();
}

QByteArray OnePage(const QByteArray& AContent) {
  return "<mxfile><diagram name=\"P\">" + AContent + "</diagram></mxfile>";
}

struct DrawioHostile : TInteropFixture, testing::Test {
  // A diagram with one block on it, which a failed import must leave alone.
  DrawioHostile() {
    auto* b = Create<TDiagramBlock>(Form.get());
    b->SetName("Kept");
    b->SetBoundsRect(TSquare{1, 2, 30, 40});
    b->SetDiagram(Diagram);
    Diagram->GetLayers()->Add("Mine");
    TMemoryStream s;
    Diagram->SaveToStream(s, true);
    Before = s.Bytes();
  }

  // Imports AData, expecting an error that contains AMessage, and the diagram unchanged.
  void ExpectRefused(const QByteArray& AData, const QString& AMessage, int APage = 0) {
    try {
      Import(AData, APage);
      ADD_FAILURE() << "accepted, expected: " << AMessage.toStdString();
    } catch (const EImportError& e) {
      EXPECT_TRUE(e.Message().contains(AMessage)) << e.Message().toStdString();
    }
    TMemoryStream s;
    Diagram->SaveToStream(s, true);
    EXPECT_EQ(s.Bytes(), Before);
  }

  QByteArray Before;
};

TEST_F(DrawioHostile, DamagedFilesAreRefusedWithWhatAndWhereAndTheDiagramKept) {
  ExpectRefused(Sample("hostile-truncated.drawio"), "line 22: Premature end of document");
  ExpectRefused(Sample("hostile-bad-base64.drawio"), "page 2, the compressed page is not valid base64", 1);
  ExpectRefused(Sample("hostile-entities.drawio"), "line 8: the document declares XML entities");
  ExpectRefused(Sample("hostile-huge-number.drawio"), "line 8: x=\"1e308\" is out of range");
  ExpectRefused(Sample("pages.drawio"), "the file has 2 pages; there is no page 3", 2);
  // A compressed page cut short, and one that is not deflate data at all.
  const QByteArray packed = Sample("pages-compressed.drawio");
  const qsizetype at = packed.indexOf("<diagram name=\"Second\" id=\"b\">") + 30;
  const qsizetype end = packed.indexOf("</diagram>", at);
  QByteArray cut = packed;
  cut.replace(at, end - at, packed.mid(at, (end - at) / 2 / 4 * 4));
  ExpectRefused(cut, "page 2, the compressed data is truncated", 1);
  ExpectRefused(OnePage("AAAAAAAA"), "the compressed data is damaged");
  // Pictures without a diagram, or cut in the middle of a chunk.
  ExpectRefused(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12),
                "the PNG picture holds no draw.io diagram");
  ExpectRefused(Sample("flowchart.drawio.png").left(200), "the PNG picture is truncated");
  ExpectRefused("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>", "no content attribute");
  // Not a diagram, and a cell whose id is taken twice.
  ExpectRefused("<html><body/></html>", "line 1: <html> is not a draw.io diagram");
  ExpectRefused(OnePage("<mxGraphModel><root><mxCell id=\"0\"/><mxCell id=\"0\"/></root></mxGraphModel>"),
                "a second cell with the id \"0\"");
}

TEST_F(DrawioHostile, UnknownElementsAttributesAndMissingParentsAreTolerated) {
  const QByteArray file = OnePage(
      "<mxGraphModel future=\"1\"><extra><mxCell id=\"x\" vertex=\"1\"/></extra><root>"
      "<mxCell id=\"0\"/><mxCell id=\"1\" parent=\"0\" colour=\"blue\"/>"
      "<mxCell id=\"a\" value=\"kept\" vertex=\"1\" parent=\"1\" wobble=\"2\"><note>hi</note>"
      "<mxGeometry x=\"5\" y=\"6\" width=\"7\" height=\"8\" as=\"geometry\"><mxRectangle as=\"alternateBounds\"/>"
      "</mxGeometry></mxCell>"
      "<mxCell id=\"b\" value=\"stray\" vertex=\"1\" parent=\"nowhere\"/>"
      "<mxCell id=\"c\" edge=\"1\" style=\"endArrow=sparkly;\" parent=\"1\" source=\"a\" target=\"b\"><mxGeometry "
      "relative=\"1\" as=\"geometry\"/></mxCell>"
      "<somethingNew/></root></mxGraphModel>");
  const interop::TImportReport report = Import(file);
  EXPECT_EQ(report.Lines(), QStringList{"1 arrow head drawn as a solid arrow (sparkly)"});
  // Both shapes, the stray one on the page too, joined by the line; no layer is made up.
  EXPECT_EQ(Diagram->BlockCount(), 2);
  EXPECT_EQ(Diagram->LinkCount(), 1);
  EXPECT_EQ(Diagram->GetLayers()->Count(), 0);
  ASSERT_NE(Named("stray"), nullptr);
  EXPECT_EQ(Named<TDiagramBlock>("kept")->GetBoundsRect(), (TSquare{5, 6, 12, 14}));
}

TEST_F(DrawioHostile, APageInflatingPastTheLimitIsRefusedBeforeItIsAllocated) {
  ExpectRefused(OnePage(DeflatedZeros((qint64(256) << 20) + 1)), "inflates past 256 MB");
}

TEST_F(DrawioHostile, TheFormatIsKnownByContentTheNameOnlySettlesATie) {
  const QByteArray drawio = Sample("flowchart.drawio");
  EXPECT_NE(interop::DetectFormat(drawio, "renamed.dgr"), nullptr);
  EXPECT_NE(interop::DetectFormat(Sample("flowchart.drawio.png"), "picture.png"), nullptr);
  EXPECT_NE(interop::DetectFormat(Sample("flowchart.drawio.svg"), "picture.svg"), nullptr);
  EXPECT_EQ(interop::DetectFormat("object TdvDiagram\nend\n", "looks.drawio"), nullptr);
  EXPECT_EQ(interop::DetectFormat("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "plain.drawio.svg"), nullptr);
  const interop::TDocumentReader& reader = *Drawio().Reader;
  EXPECT_GT(reader.Confidence(drawio, "a.drawio"), reader.Confidence(drawio, "a.txt"));
}

// A Tarnwick document is known by its first bytes, so opening one never reads it whole a
// second time to ask the other readers; another editor's file is read whatever its name.
TEST_F(DrawioHostile, OwnDocumentsAreKnownByTheirFirstBytes) {
  EXPECT_TRUE(interop::IsOwnDocument("TPF0\nTdvDiagram"));
  EXPECT_TRUE(interop::IsOwnDocument("\xEF\xBB\xBFobject TdvDiagram\r\n"));
  EXPECT_TRUE(interop::IsOwnDocument("  inherited Form1: TForm1"));
  EXPECT_FALSE(interop::IsOwnDocument("<mxfile><diagram"));
  EXPECT_FALSE(interop::IsOwnDocument("objects and more"));
  QTemporaryDir dir;
  const QString own = dir.filePath("own.drawio");
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("object TdvDiagram\r\nend\r\n");
  file.close();
  EXPECT_TRUE(interop::ReadCandidate(own).isEmpty());
  const QString foreign = dir.filePath("renamed.dgr");
  QFile::copy(QStringLiteral(TARNWICK_INTEROP_DATA "/flowchart.drawio"), foreign);
  EXPECT_EQ(interop::ReadCandidate(foreign), Sample("flowchart.drawio"));
}

TEST(DrawioLabels, HtmlLabelsShowTheirPlainTextWithLineBreaks) {
  const std::pair<const char*, const char*> cases[] = {
      {"One<br>Two", "One\nTwo"},
      {"<div>One</div><div>Two</div>", "One\nTwo"},
      {"<b>Bold</b> and <i>italic</i>", "Bold and italic"},
      {"a &lt; b &amp;&amp; c &gt; d&nbsp;e", "a < b && c > d e"},
      {"  spaced \n  out  ", "spaced out"},
      {"&#65;&#x42;&#0;&unknown;", "AB&unknown;"},
      {"<span style=\"color: red\">cut <", "cut"},
      {"line<br/><br/>gap", "line\n\ngap"},
  };
  for (const auto& [html, text] : cases)
    EXPECT_EQ(interop::drawio::HtmlToPlainText(QString::fromUtf8(html)), QString::fromUtf8(text)) << html;
}

}  // namespace
}  // namespace tarnwick::test
