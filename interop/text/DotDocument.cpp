#include "interop/text/DotDocument.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "interop/Formats.h"
#include "interop/text/DotReaderTables.h"
#include "layout/GraphvizLibrary.h"
#include "layout/RankedLayout.h"

namespace tarnwick::interop::text {

namespace {

// Graphviz measures in points (y up) and node sizes in inches; the diagram in pixels at
// 96 per inch (y down).
constexpr double kPointsPerInch = 72.0;
constexpr double kUnitsPerPoint = 96.0 / 72.0;
// Room left between the page's corner and the drawing, enough for a loop above a node.
constexpr double kMargin = 40.0;
// A cluster drawn from its nodes' positions (the file gives no box) reaches this far
// beyond them, in points.
constexpr double kClusterPadding = 8.0;
// Graphviz's own default node size, in inches.
constexpr double kDefaultWidth = 0.75, kDefaultHeight = 0.5;
// A coordinate beyond this (in points) is no position a drawing can have.
constexpr double kMaxCoordinate = 1.0e6;
// More node mentions than this is no graph within the limits, whatever it repeats.
constexpr qint64 kMaxNodeReferences = qint64(20) * kMaxDotObjects;
// Above this many nodes the layout trades some polish for time, as our own layout does.
constexpr int kLargeGraph = 200;
// Beyond these the library's layered layout takes seconds, growing much faster than the
// graph (its crossing reduction): our ranked layout takes over.
constexpr int kMaxLibraryLayoutNodes = 500, kMaxLibraryLayoutEdges = 1000;
// Estimating a label's size where the library does not measure it: a character's width
// and a line's height as fractions of the font size, and the room around the text.
constexpr double kDefaultFontSize = 14, kCharWidth = 0.6, kLineHeight = 1.25, kLabelMargin = 8;
// The gap between ranks and between nodes of the ranked layout, in points.
constexpr double kRankGap = 36;

// Graphviz's C interface takes non-const strings it does not change.
char* Text(const char* AText) { return const_cast<char*>(AText); }

// ---- the library's error channel ----

// Parser and layout report through one process-wide callback; while a read runs, what
// they say is collected here instead of reaching the terminal.
std::mutex gLibraryLock;
QString gMessages;

// Graphviz, loaded by the first DOT text read (the error channel asks for it first).
const TGraphvizLibrary& Gv() { return GraphvizLibrary(); }

int CollectMessage(char* AMessage) {
  gMessages += QString::fromUtf8(AMessage);
  return 0;
}

class TErrorChannel {
 public:
  TErrorChannel() {
    gMessages.clear();
    FPreviousHandler = Gv().agseterrf(CollectMessage);
    FPreviousLevel = Gv().agseterr(AGWARN);
    Gv().agreseterrors();
  }
  ~TErrorChannel() {
    Gv().agseterrf(FPreviousHandler);
    Gv().agseterr(FPreviousLevel);
  }
  TErrorChannel(const TErrorChannel&) = delete;
  TErrorChannel& operator=(const TErrorChannel&) = delete;

  // The first error the library reported, as a sentence of our own: its messages start
  // with "Error: " and end in a line break.
  static QString FirstError() {
    for (QString line : gMessages.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      line = line.trimmed();
      if (!line.startsWith(QLatin1String("Error:"))) continue;
      line = line.mid(6).trimmed();
      // The parser names its input "<unknown>" before the line; the caller names the file.
      line.remove(QRegularExpression(QStringLiteral("^[^:]*: (?=syntax error)")));
      return line;
    }
    return QString();
  }

 private:
  agusererrf FPreviousHandler = nullptr;
  agerrlevel_t FPreviousLevel = AGWARN;
};

struct TGraphCloser {
  void operator()(Agraph_t* AGraph) const { Gv().agclose(AGraph); }
};
// Frees the layout's data before the graph goes.
struct TLayoutRelease {
  GVC_t* Context;
  Agraph_t* Graph;
  ~TLayoutRelease() { Gv().gvFreeLayout(Context, Graph); }
};

// ---- reading attributes ----

TDotAttributes AttributesOf(Agraph_t* ARoot, void* AObject, int AKind) {
  TDotAttributes attributes;
  for (Agsym_t* sym = Gv().agnxtattr(ARoot, AKind, nullptr); sym; sym = Gv().agnxtattr(ARoot, AKind, sym)) {
    char* value = Gv().agxget(AObject, sym);
    if (!value || !*value) continue;
    // An HTML-like label is known only by a flag on the string; its text is taken here.
    QString text = QString::fromUtf8(value);
    if (Gv().aghtmlstr(value)) text = DotHtmlLabelText(text);
    attributes.insert(QString::fromUtf8(sym->name), text);
  }
  return attributes;
}

std::optional<double> Number(const QString& AText) {
  bool ok = false;
  const double v = AText.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::abs(v) > kMaxCoordinate) return std::nullopt;
  return v;
}

// "x,y" with an optional "!" (pinned) or third coordinate, in points.
std::optional<TDot> PointOf(const QString& AText) {
  QString text = AText.trimmed();
  if (text.endsWith(QLatin1Char('!'))) text.chop(1);
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto x = Number(parts[0]), y = Number(parts[1]);
  if (!x || !y) return std::nullopt;
  return TDot{*x, *y};
}

// "llx,lly,urx,ury" in points.
std::optional<TSquare> BoxOf(const QString& AText) {
  const QStringList parts = AText.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  std::optional<double> v[4];
  for (int i = 0; i < 4; ++i)
    if (!(v[i] = Number(parts[i]))) return std::nullopt;
  return TSquare{std::min(*v[0], *v[2]), std::min(*v[1], *v[3]), std::max(*v[0], *v[2]), std::max(*v[1], *v[3])};
}

double Inches(const TDotAttributes& A, const char* AName, double ADefault) {
  const auto v = Number(A.value(QLatin1String(AName)));
  return v && *v > 0 ? std::clamp(*v, 0.01, 100.0) : ADefault;
}

// ---- the graph's structure ----

class TCollector {
 public:
  TCollector(Agraph_t* ARoot, TDotDocument& ADocument) : FRoot(ARoot), FDoc(ADocument) {}

  void Collect() {
    FDoc.Directed = Gv().agisdirected(FRoot);
    // The library names an anonymous graph with a "%" and a number.
    if (const char* name = Gv().agnameof(FRoot); name && *name != '%') FDoc.Name = QString::fromUtf8(name);
    FDoc.Attributes = AttributesOf(FRoot, FRoot, AGRAPH);
    FDoc.Nodes.reserve(size_t(Gv().agnnodes(FRoot)));
    for (Agnode_t* n = Gv().agfstnode(FRoot); n; n = Gv().agnxtnode(FRoot, n)) {
      FIndex.insert(n, int(FDoc.Nodes.size()));
      FNodes.push_back(n);
      FDoc.Nodes.push_back({QString::fromUtf8(Gv().agnameof(n)), AttributesOf(FRoot, n, AGNODE), {}, -1});
    }
    FDoc.Edges.reserve(size_t(Gv().agnedges(FRoot)));
    for (Agnode_t* n = Gv().agfstnode(FRoot); n; n = Gv().agnxtnode(FRoot, n))
      for (Agedge_t* e = Gv().agfstout(FRoot, n); e; e = Gv().agnxtout(FRoot, e))
        FDoc.Edges.push_back({FIndex.value(agtail(e)), FIndex.value(aghead(e)), AttributesOf(FRoot, e, AGEDGE)});
    CollectClusters(FRoot, -1);
  }

  enum TPlacement { tpFile, tpLibrary, tpRanked };

  // Places every node and cluster: from the file's positions, the library's layout or
  // our own ranked layout; worked out in points, y up, as the file and the library have
  // them.
  void Place(TPlacement APlacement) {
    std::vector<TSquare> nodes(FNodes.size());
    if (APlacement == tpRanked) nodes = Ranked();
    for (size_t i = 0; i < FNodes.size() && APlacement != tpRanked; ++i) {
      TDot centre;
      double w, h;
      if (APlacement == tpLibrary) {
        centre = {ND_coord(FNodes[i]).x, ND_coord(FNodes[i]).y};
        w = ND_width(FNodes[i]) * kPointsPerInch;
        h = ND_height(FNodes[i]) * kPointsPerInch;
      } else {
        const TDotAttributes& a = FDoc.Nodes[i].Attributes;
        centre = PointOf(a.value(QStringLiteral("pos"))).value_or(TDot{});
        w = Inches(a, "width", kDefaultWidth) * kPointsPerInch;
        h = Inches(a, "height", kDefaultHeight) * kPointsPerInch;
      }
      nodes[i] = {centre.X - w / 2, centre.Y - h / 2, centre.X + w / 2, centre.Y + h / 2};
    }
    std::vector<TSquare> clusters(FClusters.size());
    // Inner clusters come after their parents; going backwards, a parent drawn from its
    // members already sees its inner clusters' boxes.
    for (size_t c = FClusters.size(); c-- > 0;) {
      std::optional<TSquare> box;
      if (APlacement == tpLibrary) {
        const boxf bb = GD_bb(FClusters[c]);
        if (bb.UR.x > bb.LL.x && bb.UR.y > bb.LL.y) box = TSquare{bb.LL.x, bb.LL.y, bb.UR.x, bb.UR.y};
      } else if (APlacement == tpFile) {
        box = BoxOf(FDoc.Clusters[c].Attributes.value(QStringLiteral("bb")));
      }
      if (!box) box = AroundMembers(int(c), nodes, clusters);
      clusters[c] = *box;
    }
    // Flip y and move the drawing next to the page's corner.
    double left = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const auto* list : {&nodes, &clusters})
      for (const TSquare& r : *list) {
        left = std::min(left, r.Left);
        right = std::max(right, r.Right);
        top = std::max(top, r.Bottom);  // y up: the largest y is the top
      }
    const auto toUnits = [&](const TSquare& r) {
      return TSquare{kMargin + (r.Left - left) * kUnitsPerPoint, kMargin + (top - r.Bottom) * kUnitsPerPoint,
                     kMargin + (r.Right - left) * kUnitsPerPoint, kMargin + (top - r.Top) * kUnitsPerPoint};
    };
    for (size_t i = 0; i < nodes.size(); ++i) FDoc.Nodes[i].Bounds = toUnits(nodes[i]);
    for (size_t c = 0; c < clusters.size(); ++c) FDoc.Clusters[c].Bounds = toUnits(clusters[c]);
  }

 private:
  // A node's size where the library does not measure it: as the file says, grown to hold
  // its label in the file's font size unless the size is fixed.
  TDot EstimatedSize(const TDotAttributes& A) const {
    double w = Inches(A, "width", kDefaultWidth) * kPointsPerInch,
           h = Inches(A, "height", kDefaultHeight) * kPointsPerInch;
    if (A.value(QStringLiteral("fixedsize")) == QLatin1String("true")) return {w, h};
    bool ok = false;
    double size = A.value(QStringLiteral("fontsize")).toDouble(&ok);
    if (!ok || !(size > 0 && size < 1000)) size = kDefaultFontSize;
    const QStringList lines = A.value(QStringLiteral("label"), QStringLiteral("\\N"))
                                  .split(QRegularExpression(QStringLiteral("\\\\[nlr]|\\n")));
    qsizetype longest = 0;
    for (const QString& line : lines) longest = std::max(longest, line.size());
    w = std::max(w, double(longest) * size * kCharWidth + 2 * kLabelMargin);
    h = std::max(h, double(lines.size()) * size * kLineHeight + kLabelMargin);
    return {w, h};
  }

  // Our ranked layout on the nodes at their estimated sizes, in the file's direction.
  std::vector<TSquare> Ranked() const {
    const QString dir = FDoc.Attributes.value(QStringLiteral("rankdir")).toUpper();
    const bool across = dir == QLatin1String("LR") || dir == QLatin1String("RL");
    TLayoutArea area;
    for (const TDotNode& n : FDoc.Nodes) {
      const TDot size = EstimatedSize(n.Attributes);
      area.AddBlock(0, 0, int(std::ceil(size.X)), int(std::ceil(size.Y)));
    }
    for (const TDotEdge& e : FDoc.Edges)
      area.AddConnection(area.Blocks[size_t(e.Tail)].get(), area.Blocks[size_t(e.Head)].get());
    TRankedLayout(int(kRankGap), across ? ldLeftToRight : ldTopToBottom).Execute(area);
    // Back to points with y up; "BT" and "RL" run the other way.
    const double flipX = dir == QLatin1String("RL") ? -1 : 1, flipY = dir == QLatin1String("BT") ? 1 : -1;
    std::vector<TSquare> nodes;
    nodes.reserve(area.Blocks.size());
    for (const auto& b : area.Blocks) {
      const double x1 = flipX * b->Left, x2 = flipX * (b->Left + b->Width);
      const double y1 = flipY * b->Top, y2 = flipY * (b->Top + b->Height);
      nodes.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    return nodes;
  }

  void CollectClusters(Agraph_t* AGraph, int AParent) {
    for (Agraph_t* sub = Gv().agfstsubg(AGraph); sub; sub = Gv().agnxtsubg(sub)) {
      int parent = AParent;
      const QString name = QString::fromUtf8(Gv().agnameof(sub));
      if (name.startsWith(QLatin1String("cluster"))) {
        parent = int(FDoc.Clusters.size());
        FClusters.push_back(sub);
        FDoc.Clusters.push_back({name, AttributesOf(FRoot, sub, AGRAPH), {}, AParent});
        // Visited before any inner cluster, which then claims its own nodes.
        for (Agnode_t* n = Gv().agfstnode(sub); n; n = Gv().agnxtnode(sub, n))
          FDoc.Nodes[size_t(FIndex.value(n))].Cluster = parent;
      }
      CollectClusters(sub, parent);
    }
  }

  TSquare AroundMembers(int ACluster, const std::vector<TSquare>& ANodes, const std::vector<TSquare>& AClusters) const {
    TSquare box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const auto take = [&](const TSquare& r) {
      box = {std::min(box.Left, r.Left - kClusterPadding), std::min(box.Top, r.Top - kClusterPadding),
             std::max(box.Right, r.Right + kClusterPadding), std::max(box.Bottom, r.Bottom + kClusterPadding)};
    };
    for (Agnode_t* n = Gv().agfstnode(FClusters[size_t(ACluster)]); n;
         n = Gv().agnxtnode(FClusters[size_t(ACluster)], n))
      take(ANodes[size_t(FIndex.value(n))]);
    for (size_t c = size_t(ACluster) + 1; c < FDoc.Clusters.size(); ++c)
      if (FDoc.Clusters[c].Parent == ACluster) take(AClusters[c]);
    if (box.Left > box.Right) return TSquare{};  // an empty cluster
    return box;
  }

  Agraph_t* FRoot;
  TDotDocument& FDoc;
  QHash<Agnode_t*, int> FIndex;
  std::vector<Agnode_t*> FNodes;
  std::vector<Agraph_t*> FClusters;
};

bool EveryNodePlaced(const TDotDocument& ADoc, bool* AAny) {
  bool all = true;
  *AAny = false;
  for (const TDotNode& n : ADoc.Nodes) {
    const bool placed = PointOf(n.Attributes.value(QStringLiteral("pos"))).has_value();
    *AAny = *AAny || placed;
    all = all && placed;
  }
  return all;
}

// Attributes that shorten the layered layout's search on a large graph, unless the file
// chose its own.
void SpeedUpLargeLayout(Agraph_t* AGraph) {
  if (Gv().agnnodes(AGraph) <= kLargeGraph) return;
  for (const char* name : {"mclimit", "nslimit", "nslimit1"})
    if (!Gv().agget(AGraph, Text(name)) || !*Gv().agget(AGraph, Text(name)))
      Gv().agsafeset(AGraph, Text(name), Text("0.2"), Text(""));
}

QString Limits() {
  return QStringLiteral("at most %1 nodes and %1 edges are read").arg(kMaxDotObjects);
}

}  // namespace

TDotEstimate EstimateDotSize(const QByteArray& AText) {
  // A statement's operands: a node mention is one, a braced subgraph as many as it
  // mentions. Edges: the product of the operands on either side of each edge operator.
  TDotEstimate estimate;
  struct TBrace {
    qint64 Mentions = 0;      // node mentions inside
    qint64 PendingLeft = -1;  // an edge operator's left operand waiting for the subgraph
  };
  std::vector<TBrace> braces;
  qint64 last = 0;             // the operand just finished
  qint64 pendingLeft = -1;     // the left operand of an edge operator waiting for its right
  int brackets = 0;            // inside an attribute list
  const char* p = AText.constData();
  const char* end = p + AText.size();
  const auto mention = [&](qint64 ACount) {
    if (pendingLeft >= 0) {
      estimate.Edges += pendingLeft * ACount;
      pendingLeft = -1;
    }
    last = ACount;
  };
  const auto isIdChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           (static_cast<unsigned char>(c) >= 0x80);
  };
  bool afterEquals = false;
  while (p < end) {
    const char c = *p;
    if (c == '/' && p + 1 < end && p[1] == '/') {
      while (p < end && *p != '\n') ++p;
    } else if (c == '/' && p + 1 < end && p[1] == '*') {
      p += 2;
      while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
      p += 2;
    } else if (c == '"' || c == '<' || isIdChar(c) || c == '-') {
      if (c == '-' && p + 1 < end && (p[1] == '>' || p[1] == '-')) {
        pendingLeft = last;
        p += 2;
        continue;
      }
      // An identifier, number, quoted string or HTML string.
      const char* start = p;
      if (c == '"') {
        for (++p; p < end && *p != '"'; ++p)
          if (*p == '\\') ++p;
        ++p;
      } else if (c == '<') {
        int depth = 0;
        for (; p < end; ++p) {
          if (*p == '<') ++depth;
          if (*p == '>' && --depth == 0) break;
        }
        ++p;
      } else {
        while (p < end && (isIdChar(*p) || (*p == '-' && p == start))) ++p;
      }
      const QByteArray word(start, int(std::min(p, end) - start));
      const bool keyword = word == "node" || word == "edge" || word == "graph" || word == "digraph" ||
                           word == "subgraph" || word == "strict";
      bool beforeEquals = false;
      for (const char* q = p; q < end && (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\r' || *q == '='); ++q)
        if (*q == '=') beforeEquals = true;
      if (brackets == 0 && !keyword && !afterEquals && !beforeEquals) {
        ++estimate.NodeReferences;
        if (!braces.empty()) ++braces.back().Mentions;
        mention(1);
      }
      afterEquals = false;
      continue;
    } else if (c == '=') {
      afterEquals = true;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      brackets = std::max(0, brackets - 1);
    } else if (c == '{') {
      // An edge operator before the brace waits for the whole subgraph.
      braces.push_back({0, pendingLeft});
      pendingLeft = -1;
    } else if (c == '}') {
      TBrace inner;
      if (!braces.empty()) {
        inner = braces.back();
        braces.pop_back();
      }
      if (!braces.empty()) braces.back().Mentions += inner.Mentions;
      pendingLeft = inner.PendingLeft;
      mention(inner.Mentions);
    } else if (c == ';' || c == ',') {
      pendingLeft = -1;
    }
    if (!(c == ' ' || c == '\t' || c == '\n' || c == '\r')) afterEquals = afterEquals && c == '=';
    ++p;
  }
  return estimate;
}

TDotDocument ReadDotDocument(const QByteArray& AText) {
  if (AText.size() > kMaxDotFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB, more than any graph that can be read")
                           .arg(kMaxDotFileBytes >> 20));
  if (const qsizetype zero = AText.indexOf('\0'); zero >= 0)
    throw EImportError(QStringLiteral("the file holds a zero byte at offset %1, which DOT text never does").arg(zero));
  const TDotEstimate estimate = EstimateDotSize(AText);
  if (estimate.NodeReferences > kMaxNodeReferences || estimate.Edges > 2 * qint64(kMaxDotObjects))
    throw EImportError(QStringLiteral("the graph is too large: %1").arg(Limits()));

  TDotDocument document;
  std::lock_guard<std::mutex> lock(gLibraryLock);
  TErrorChannel channel;
  Gv().agreadline(1);
  std::unique_ptr<Agraph_t, TGraphCloser> graph(Gv().agmemread(AText.constData()));
  if (!graph) {
    const QString error = TErrorChannel::FirstError();
    throw EImportError(error.isEmpty() ? QStringLiteral("the file holds no DOT graph") : error);
  }
  Agraph_t* g = graph.get();
  if (Gv().agnnodes(g) > kMaxDotObjects || Gv().agnedges(g) > kMaxDotObjects)
    throw EImportError(QStringLiteral("the graph has %1 nodes and %2 edges; %3")
                           .arg(Gv().agnnodes(g))
                           .arg(Gv().agnedges(g))
                           .arg(Limits()));
  TCollector collector(g, document);
  collector.Collect();
  bool anyPlaced = false;
  if (document.Nodes.empty() || EveryNodePlaced(document, &anyPlaced)) {
    collector.Place(TCollector::tpFile);
    return document;
  }
  if (Gv().agnnodes(g) > kMaxDotLayoutNodes || Gv().agnedges(g) > kMaxDotLayoutEdges)
    throw EImportError(QStringLiteral("the graph has %1 nodes and %2 edges without positions; it is laid out "
                                      "only up to %3 nodes and %4 edges (give every node a pos attribute)")
                           .arg(Gv().agnnodes(g))
                           .arg(Gv().agnedges(g))
                           .arg(kMaxDotLayoutNodes)
                           .arg(kMaxDotLayoutEdges));
  document.LaidOut = true;
  document.PositionsIgnored = anyPlaced;
  if (Gv().agnnodes(g) > kMaxLibraryLayoutNodes || Gv().agnedges(g) > kMaxLibraryLayoutEdges) {
    collector.Place(TCollector::tpRanked);
    document.Ranked = true;
    return document;
  }
  // One context for the life of the program: the library's text measuring keeps the last
  // font's name across layouts, and that name lives in the context, so freeing the
  // context after a layout would leave the next one comparing against freed memory.
  static GVC_t* const context = Gv().gvContext();
  if (!context) throw EImportError(QStringLiteral("the graph layout could not start"));
  SpeedUpLargeLayout(g);
  // Edges are drawn as straight lines here; routing the library's splines would only
  // cost time.
  Gv().agsafeset(g, Text("splines"), Text("false"), Text(""));
  if (Gv().gvLayout(context, g, "dot") != 0) {
    const QString error = TErrorChannel::FirstError();
    throw EImportError(QStringLiteral("the graph could not be laid out%1")
                           .arg(error.isEmpty() ? QString() : QStringLiteral(": ") + error));
  }
  TLayoutRelease release{context, g};
  collector.Place(TCollector::tpLibrary);
  return document;
}

}  // namespace tarnwick::interop::text
