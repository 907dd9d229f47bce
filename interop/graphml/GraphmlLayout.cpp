#include "interop/graphml/GraphmlLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "diagram/layout/DiagramLayout.h"
#include "layout/AutoLayout.h"
#include "platform/core/Exception.h"

namespace tarnwick::interop::graphml {

namespace {

constexpr int kGap = 40;

void MoveTo(TImportBlock& ABlock, double ALeft, double ATop) {
  const double w = ABlock.Bounds.Right - ABlock.Bounds.Left, h = ABlock.Bounds.Bottom - ABlock.Bounds.Top;
  ABlock.Bounds = TSquare{ALeft, ATop, ALeft + w, ATop + h};
}

// Rows of equal count, each as tall as its tallest block.
void Grid(TImportDocument& ADocument) {
  const int columns = std::max(1, int(std::ceil(std::sqrt(double(ADocument.Blocks.size())))));
  double x = 0, y = 0, rowHeight = 0;
  for (size_t i = 0; i < ADocument.Blocks.size(); ++i) {
    TImportBlock& b = ADocument.Blocks[i];
    if (i > 0 && i % size_t(columns) == 0) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    MoveTo(b, x, y);
    x += b.Bounds.Right - b.Bounds.Left + kGap;
    rowHeight = std::max(rowHeight, b.Bounds.Bottom - b.Bounds.Top);
  }
}

// One connected part of the graph: its blocks, the lines between them, and the size of the
// box its layout takes, its blocks placed from (0, 0).
struct TPart {
  std::vector<int> Blocks;
  std::vector<std::pair<int, int>> Lines;
  double Width = 0, Height = 0;
};

std::vector<TPart> Components(const TImportDocument& ADocument) {
  std::vector<int> root(ADocument.Blocks.size());
  for (size_t i = 0; i < root.size(); ++i) root[i] = int(i);
  const auto find = [&](int A) {
    while (root[size_t(A)] != A) A = root[size_t(A)] = root[size_t(root[size_t(A)])];
    return A;
  };
  for (const TImportLine& l : ADocument.Lines)
    if (l.Source.Block >= 0 && l.Target.Block >= 0) root[size_t(find(l.Source.Block))] = find(l.Target.Block);
  std::vector<int> partOf(root.size(), -1);
  std::vector<TPart> parts;
  for (size_t i = 0; i < root.size(); ++i) {
    int& part = partOf[size_t(find(int(i)))];
    if (part < 0) {
      part = int(parts.size());
      parts.emplace_back();
    }
    parts[size_t(part)].Blocks.push_back(int(i));
  }
  for (const TImportLine& l : ADocument.Lines)
    if (l.Source.Block >= 0 && l.Target.Block >= 0)
      parts[size_t(partOf[size_t(find(l.Source.Block))])].Lines.emplace_back(l.Source.Block, l.Target.Block);
  // The largest parts first, as a reader looks for them; equal ones in the file's order.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const TPart& A, const TPart& B) { return A.Blocks.size() > B.Blocks.size(); });
  return parts;
}

// Lays one part out and moves its blocks so that its box starts at (0, 0).
void LayOutPart(TImportDocument& ADocument, TPart& APart, const TLayoutOptions& AOptions) {
  if (APart.Blocks.size() > 1) {
    TLayoutArea area;
    std::unordered_map<int, TLayoutBlock*> node;
    for (int i : APart.Blocks) {
      const TSquare& r = ADocument.Blocks[size_t(i)].Bounds;
      node[i] = area.AddBlock(0, 0, int(std::lround(r.Right - r.Left)), int(std::lround(r.Bottom - r.Top)));
    }
    for (const auto& [from, to] : APart.Lines) area.AddConnection(node[from], node[to]);
    MakeLayout(AOptions)->Execute(area);
    for (int i : APart.Blocks) MoveTo(ADocument.Blocks[size_t(i)], node[i]->Left, node[i]->Top);
  }
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (int i : APart.Blocks) {
    const TSquare& r = ADocument.Blocks[size_t(i)].Bounds;
    left = std::min(left, r.Left), top = std::min(top, r.Top);
    right = std::max(right, r.Right), bottom = std::max(bottom, r.Bottom);
  }
  for (int i : APart.Blocks) {
    const TSquare& r = ADocument.Blocks[size_t(i)].Bounds;
    MoveTo(ADocument.Blocks[size_t(i)], r.Left - left, r.Top - top);
  }
  APart.Width = right - left;
  APart.Height = bottom - top;
}

// The parts in rows about as wide as the whole would be tall, the widest part deciding when
// it is wider than that.
void Pack(TImportDocument& ADocument, const std::vector<TPart>& AParts) {
  double area = 0, widest = 0;
  for (const TPart& p : AParts) {
    area += (p.Width + kGap) * (p.Height + kGap);
    widest = std::max(widest, p.Width);
  }
  const double rowWidth = std::max(widest, std::sqrt(area) * 1.3);
  double x = 0, y = 0, rowHeight = 0;
  for (const TPart& p : AParts) {
    if (x > 0 && x + p.Width > rowWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    for (int i : p.Blocks) {
      const TSquare& r = ADocument.Blocks[size_t(i)].Bounds;
      MoveTo(ADocument.Blocks[size_t(i)], r.Left + x, r.Top + y);
    }
    x += p.Width + kGap;
    rowHeight = std::max(rowHeight, p.Height);
  }
}

}  // namespace

void LayOutBlocks(TImportDocument& ADocument, TImportReport& AReport) {
  if (ADocument.Blocks.size() > kMaxLaidOutBlocks || ADocument.Lines.size() > kMaxLaidOutLines) {
    Grid(ADocument);
    AReport.Note(
        QT_TRANSLATE_NOOP("TImportReport", "graph too large to lay out in layers: its nodes are placed in a grid"),
        QT_TRANSLATE_NOOP("TImportReport", "graphs too large to lay out in layers: their nodes are placed in a grid"));
    return;
  }
  TLayoutOptions options;
  if (ADocument.Lines.size() > ADocument.Blocks.size() + kMaxLayeredExtraLines) {
    options.Algorithm = laForce;
    AReport.Note(
        QT_TRANSLATE_NOOP("TImportReport", "graph with many crossing edges laid out by forces instead of in layers"),
        QT_TRANSLATE_NOOP("TImportReport", "graphs with many crossing edges laid out by forces instead of in layers"));
  }
  // Each connected part is laid out on its own and the parts are packed in rows: laid out
  // together, a graph of many small parts becomes one long strip.
  std::vector<TPart> parts = Components(ADocument);
  try {
    for (TPart& part : parts) LayOutPart(ADocument, part, options);
  } catch (const Exception&) {
    Grid(ADocument);
    AReport.Note(
        QT_TRANSLATE_NOOP("TImportReport", "graph the layout could not arrange: its nodes are placed in a grid"),
        QT_TRANSLATE_NOOP("TImportReport", "graphs the layout could not arrange: their nodes are placed in a grid"));
    return;
  }
  Pack(ADocument, parts);
}

}  // namespace tarnwick::interop::graphml
