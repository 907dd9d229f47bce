// Damaged and hostile Dia files: each is refused with a message saying what is wrong
// (and on which line, for XML), nothing crashes or grows without bound, and the diagram
// that was open stays exactly as it was.
#include <gtest/gtest.h>

#include "DiaFixture.h"
#include "diagram/model/DiagramBlock.h"
#include "platform/core/Stream.h"

namespace tarnwick::test {
namespace {

using interop::EImportError;

QByteArray OneObject(const QByteArray& AAttributes, const QByteArray& AAfter = {}) {
  return "<?xml version=\"1.0\"?>\n<dia:diagram xmlns:dia=\"http://www.lysator.liu.se/~alla/dia/\">\n"
         "<dia:layer name=\"L\" visible=\"true\">\n<dia:object type=\"Standard - Box\" version=\"0\" id=\"O0\">\n" +
         AAttributes + "\n</dia:object>\n" + AAfter + "</dia:layer>\n</dia:diagram>\n";
}

struct DiaHostile : TDiaFixture, testing::Test {
  // A diagram with one block on it, which a failed import must leave alone.
  DiaHostile() {
    auto* b = Create<TDiagramBlock>(Form.get());
    b->SetName("Kept");
    b->SetBoundsRect(TSquare{1, 2, 30, 40});
    b->SetDiagram(Diagram);
    Diagram->GetLayers()->Add("Mine");
    Before = Text();
  }

  QByteArray Text() {
    TMemoryStream s;
    Diagram->SaveToStream(s, true);
    return s.Bytes();
  }

  // Imports AData, expecting an error that contains AMessage, and the diagram unchanged.
  void ExpectRefused(const QByteArray& AData, const QString& AMessage) {
    try {
      ImportDia(AData);
      ADD_FAILURE() << "accepted, expected: " << AMessage.toStdString();
    } catch (const EImportError& e) {
      EXPECT_TRUE(e.Message().contains(AMessage)) << e.Message().toStdString();
    }
    EXPECT_EQ(Text(), Before) << AMessage.toStdString();
  }

  QByteArray Before;
};

TEST_F(DiaHostile, DamagedFilesAreRefusedWithWhatAndWhereAndTheDiagramKept) {
  const QByteArray plain = Sample("flowchart.dia");
  ExpectRefused(plain.left(plain.indexOf("<dia:object type=\"Flowchart - Terminal\"")),
                "line 91: Premature end of document");
  ExpectRefused(Sample("hostile-entities.dia"), "line 8: the document declares XML entities");
  ExpectRefused(Sample("hostile-huge-number.dia"), "line 4: elem_width \"1e308\" is out of range");
  ExpectRefused(OneObject("<dia:attribute name=\"elem_corner\"><dia:point val=\"nan,1\"/></dia:attribute>"),
                "line 4: elem_corner \"nan\" is out of range");
  ExpectRefused(OneObject("<dia:attribute name=\"elem_corner\"><dia:point val=\"1;2\"/></dia:attribute>"),
                "line 4: elem_corner \"1;2\" is not a point");
  ExpectRefused(OneObject("<dia:attribute name=\"obj_bb\"><dia:rectangle val=\"1,2\"/></dia:attribute>"),
                "line 4: obj_bb \"1,2\" is not a rectangle");
  ExpectRefused(OneObject("", "<dia:object type=\"Standard - Box\" id=\"O0\"/>\n"),
                "line 7: a second object with the id \"O0\"");
  ExpectRefused(
      OneObject("<dia:connections><dia:connection handle=\"x\" to=\"O0\" connection=\"-1\"/></dia:connections>"),
      "a connection with handle \"x\" and point \"-1\" is not readable");
  ExpectRefused("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "line 1: <svg> is not a Dia diagram");
  ExpectRefused("", "the file is empty");
  ExpectRefused("  \n", "the file is empty");
}

TEST_F(DiaHostile, CompressedFilesCutShortDamagedOrInflatingPastTheLimitAreRefused) {
  const QByteArray packed = Gzip(Sample("flowchart.dia"));
  ExpectRefused(packed.left(packed.size() / 2), "the compressed data is truncated");
  QByteArray damaged = packed;
  for (qsizetype i = 20; i < 60; ++i) damaged[i] = char(0xff);
  ExpectRefused(damaged, "the compressed data is damaged");
  // A quarter of a megabyte of gzip data standing for more than 256 MB.
  ExpectRefused(Gzip("<dia:diagram xmlns:dia=\"http://www.lysator.liu.se/~alla/dia/\">", (qint64(256) << 20) + 1),
                "the compressed data inflates past 256 MB");
  // Compressed data named as a Dia file is given to the Dia reader, which says what is
  // wrong with it, even when its start is not readable.
  const interop::TFileFormat* format = interop::DetectFormat(packed.left(12), "cut.dia");
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(QLatin1String(format->ShortName), QLatin1String("Dia"));
}

TEST_F(DiaHostile, NestingAndCountsAreBounded) {
  QByteArray deep;
  for (int i = 0; i < 300; ++i) deep += "<dia:group>";
  ExpectRefused(OneObject("", deep), "groups are nested more than 256 deep");
  QByteArray composites = "<dia:attribute name=\"x\">";
  for (int i = 0; i < 300; ++i) composites += "<dia:composite><dia:attribute name=\"y\">";
  ExpectRefused(OneObject(composites), "values are nested more than 256 deep");
  // Two million attributes and values in little compressed data.
  QByteArray many;
  for (int i = 0; i < 1'000'001; ++i) many += "<dia:attribute name=\"x\"><dia:real/></dia:attribute>";
  ExpectRefused(Gzip(OneObject(many)), "the diagram has more than 2000000 values");
  // Unknown elements and attributes anywhere are passed over.
  ImportDia(
      OneObject("<dia:attribute name=\"elem_corner\"><dia:point val=\"1,1\"/><dia:odd a=\"1\"><b/></dia:odd>"
                "</dia:attribute><dia:extra/>",
                "<dia:unknown><dia:object type=\"Standard - Box\" id=\"O9\"/></dia:unknown>"));
  EXPECT_EQ(Diagram->BlockCount(), 1);
}

}  // namespace
}  // namespace tarnwick::test
