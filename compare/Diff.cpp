#include "compare/Diff.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <map>
#include <set>
#include <QHash>

namespace tarnwick::compare {

namespace {

const QString kDefault = QStringLiteral("(default)");

// Colours are stored as integers with red in the low byte; people read them as #RRGGBB.
QString ReadableValue(const QString& APath, const QByteArray* ARaw) {
  if (!ARaw) return kDefault;
  if (APath.endsWith(QLatin1String("Color"))) {
    bool ok = false;
    const qlonglong v = ARaw->toLongLong(&ok);
    if (ok && v >= 0 && v <= 0xFFFFFF)
      return QStringLiteral("#%1%2%3")
          .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
          .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
          .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
          .toUpper();
  }
  return Readable(*ARaw);
}

QString Number(const TListedObject& AObject, const QString& APath) {
  const QByteArray* raw = AObject.Find(APath);
  return raw ? Readable(*raw) : QStringLiteral("0");
}

// "LinkPoints[1].Anchor" → 1; -1 for any other path.
int LinkPointIndex(const QString& APath, const char* AField) {
  static const QRegularExpression re(QStringLiteral("^LinkPoints\\[(\\d+)\\]\\.(\\w+)$"));
  const auto m = re.match(APath);
  if (!m.hasMatch() || m.captured(2) != QLatin1String(AField)) return -1;
  return m.captured(1).toInt();
}

QString EndOf(const TListedObject& AObject, int AIndex) {
  const QByteArray* anchor = AObject.Find(QStringLiteral("LinkPoints[%1].Anchor").arg(AIndex));
  if (!anchor) return QStringLiteral("nothing");
  QString text = ReferencedName(*anchor);
  if (const QByteArray* index = AObject.Find(QStringLiteral("LinkPoints[%1].AnchorIndex").arg(AIndex)))
    text += QStringLiteral(" (link point %1)").arg(Readable(*index));
  return text;
}

QStringList MemberNames(const TListedObject& AObject) {
  QStringList names;
  for (const TListedProperty& p : AObject.Properties)
    if (p.Path.startsWith(QLatin1String("Members[")) && p.Path.endsWith(QLatin1String(".DControl")))
      names << ReferencedName(p.Raw);
  return names;
}

QString LayerList(const TListedObject& ADiagram) {
  QStringList layers;
  for (const TListedProperty& p : ADiagram.Properties) {
    if (!p.Path.startsWith(QLatin1String("Layers[")) || !p.Path.endsWith(QLatin1String(".LayerName"))) continue;
    const QString item = p.Path.left(p.Path.lastIndexOf(QLatin1Char('.')));
    QString text = Readable(p.Raw);
    const QByteArray* visible = ADiagram.Find(item + QLatin1String(".Visible"));
    const QByteArray* editable = ADiagram.Find(item + QLatin1String(".Editable"));
    if (visible && *visible == "False") text += QStringLiteral(" (hidden)");
    if (editable && *editable == "False") text += QStringLiteral(" (locked)");
    layers << text;
  }
  return layers.isEmpty() ? QStringLiteral("none") : layers.join(QLatin1String(", "));
}

// A class box's attributes or operations, as the box shows them: "balance : int",
// "deposit(amount, note) : void".
QString ClassMembers(const TListedObject& AObject, const QString& AKind) {
  QStringList members;
  for (int i = 0;; ++i) {
    const QString item = QStringLiteral("%1[%2]").arg(AKind).arg(i);
    if (!AObject.Find(item)) break;
    const QByteArray* name = AObject.Find(item + QStringLiteral(".Name"));
    const QByteArray* type = AObject.Find(item + QStringLiteral(".TypeName"));
    QString text = name ? Readable(*name) : QString();
    if (AKind == QLatin1String("Operations")) {
      QStringList params;
      for (int j = 0;; ++j) {
        const QString param = QStringLiteral("%1.Parameters[%2]").arg(item).arg(j);
        if (!AObject.Find(param)) break;
        const QByteArray* pname = AObject.Find(param + QStringLiteral(".Name"));
        params << (pname ? Readable(*pname) : QString());
      }
      text += QLatin1Char('(') + params.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    if (type && !type->isEmpty() && Readable(*type) != QString()) text += QStringLiteral(" : ") + Readable(*type);
    members << text;
  }
  return members.isEmpty() ? QStringLiteral("none") : members.join(QLatin1String(", "));
}

bool IsReference(const QByteArray& ARaw) { return !ReferencedName(ARaw).isEmpty(); }

// Whether two controls are one control under two names: equal in everything but the
// names of the controls they refer to, which the caller maps.
bool SameButName(const TListedObject& A, const TListedObject& B) {
  if (A.ClassName != B.ClassName || A.Properties.size() != B.Properties.size()) return false;
  for (size_t i = 0; i < A.Properties.size(); ++i) {
    const TListedProperty& a = A.Properties[i];
    const TListedProperty& b = B.Properties[i];
    if (a.Path != b.Path) return false;
    if (a.Raw != b.Raw && !(IsReference(a.Raw) && IsReference(b.Raw))) return false;
  }
  return true;
}

class TDiffer {
 public:
  TDiffer(const TListing& A, const TListing& B) : FA(A), FB(B) {}

  TDiff Run() {
    MatchRenames();
    CompareDiagram();
    for (const TListedObject& a : FA.Controls)
      if (!FB.FindControl(NewName(a.Name))) Add({ckRemoved, a.Name, a.ClassName, {}, ControlText(a), {}});
    for (const TListedObject& b : FB.Controls) {
      const TListedObject* a = FA.FindControl(OldName(b.Name));
      if (!a) {
        Add({ckAdded, b.Name, b.ClassName, {}, {}, ControlText(b)});
        continue;
      }
      if (a->Name != b.Name) Add({ckRenamed, b.Name, b.ClassName, {}, a->Name, b.Name});
      CompareControl(*a, b);
    }
    CompareOrder();
    return std::move(FDiff);
  }

 private:
  void Add(TChange AChange) { FDiff.Changes.push_back(std::move(AChange)); }

  QString NewName(const QString& AOld) const {
    auto it = FNewNames.find(AOld);
    return it == FNewNames.end() ? AOld : it->second;
  }
  QString OldName(const QString& ANew) const {
    auto it = FOldNames.find(ANew);
    return it == FOldNames.end() ? ANew : it->second;
  }

  void MatchRenames() {
    std::vector<const TListedObject*> removed, added;
    for (const TListedObject& a : FA.Controls)
      if (!FB.FindControl(a.Name)) removed.push_back(&a);
    for (const TListedObject& b : FB.Controls)
      if (!FA.FindControl(b.Name)) added.push_back(&b);
    std::set<const TListedObject*> taken;
    for (const TListedObject* a : removed)
      for (const TListedObject* b : added) {
        if (taken.count(b) || !SameButName(*a, *b)) continue;
        taken.insert(b);
        FNewNames[a->Name] = b->Name;
        FOldNames[b->Name] = a->Name;
        FDiff.Renames.emplace_back(a->Name, b->Name);
        break;
      }
  }

  // A's value as B would write it: references follow the renames.
  QByteArray Mapped(const QByteArray& ARaw) const {
    const QString name = ReferencedName(ARaw);
    return name.isEmpty() ? ARaw : ReferenceTo(NewName(name));
  }

  void CompareDiagram() {
    const QString layersA = LayerList(FA.Diagram), layersB = LayerList(FB.Diagram);
    if (layersA != layersB) Add({ckLayers, {}, FB.Diagram.ClassName, QStringLiteral("Layers"), layersA, layersB});
    ForEachChangedPath(FA.Diagram, FB.Diagram, [&](const QString& APath, const QByteArray* A, const QByteArray* B) {
      if (APath == QLatin1String("Layers") || APath.startsWith(QLatin1String("Layers["))) return;
      Add({ckSetting, {}, FB.Diagram.ClassName, APath, ReadableValue(APath, A), ReadableValue(APath, B)});
    });
  }

  template <typename F>
  void ForEachChangedPath(const TListedObject& A, const TListedObject& B, F AOnChange) const {
    // Two versions of a control almost always store the same properties in the same order:
    // compare them side by side, and look paths up only when the lists differ in shape.
    const std::vector<TListedProperty>& a = A.Properties;
    const std::vector<TListedProperty>& b = B.Properties;
    bool sameShape = a.size() == b.size();
    for (size_t i = 0; sameShape && i < a.size(); ++i) sameShape = a[i].Path == b[i].Path;
    if (sameShape) {
      for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Raw != b[i].Raw && Mapped(a[i].Raw) != b[i].Raw) AOnChange(a[i].Path, &a[i].Raw, &b[i].Raw);
      return;
    }
    QHash<QString, const QByteArray*> inB, inA;
    for (const TListedProperty& p : b) inB.insert(p.Path, &p.Raw);
    for (const TListedProperty& p : a) inA.insert(p.Path, &p.Raw);
    for (const TListedProperty& p : a) {
      const QByteArray* other = inB.value(p.Path, nullptr);
      if (!other || Mapped(p.Raw) != *other) AOnChange(p.Path, &p.Raw, other);
    }
    for (const TListedProperty& p : b)
      if (!inA.contains(p.Path)) AOnChange(p.Path, nullptr, &p.Raw);
  }

  void CompareControl(const TListedObject& A, const TListedObject& B) {
    const QString& name = B.Name;
    bool moved = false, resized = false, turned = false, rerouted = false, members = false;
    // A line places its text cells along its route: where they stand, and the empty cells
    // a longer route adds, change with the route and are reported as that.
    const bool isLine = A.Find(QStringLiteral("Handles[0]")) || B.Find(QStringLiteral("Handles[0]"));
    auto routeCell = [&](const QString& APath) {
      return isLine && APath.startsWith(QLatin1String("TextCells")) && !APath.endsWith(QLatin1String(".Text"));
    };
    // A class box writes its members into its text cells: the members are the change.
    const bool isClass = A.Find(QStringLiteral("UMLClassName")) || B.Find(QStringLiteral("UMLClassName"));
    std::set<QString> memberKinds;
    std::set<int> ends;
    std::vector<TChange> styles, texts;
    ForEachChangedPath(A, B, [&](const QString& APath, const QByteArray* a, const QByteArray* b) {
      if (isClass && APath.startsWith(QLatin1String("TextCells"))) {
        return;
      } else if (APath.startsWith(QLatin1String("Attributes")) || APath.startsWith(QLatin1String("Operations"))) {
        memberKinds.insert(APath.left(APath.indexOf(QLatin1Char('['))).section(QLatin1Char(' '), 0, 0));
      } else if (APath == QLatin1String("UMLClassName")) {
        texts.push_back({ckTextChanged, name, B.ClassName, APath, a ? Readable(*a) : QString(), b ? Readable(*b) : QString()});
      } else if (APath == QLatin1String("Left") || APath == QLatin1String("Top")) {
        moved = true;
      } else if (APath == QLatin1String("Width") || APath == QLatin1String("Height")) {
        resized = true;
      } else if (APath == QLatin1String("Angle")) {
        turned = true;
      } else if (APath.startsWith(QLatin1String("Handles")) || APath.startsWith(QLatin1String("Points")) || routeCell(APath)) {
        rerouted = true;
      } else if (APath.startsWith(QLatin1String("Members"))) {
        members = true;
      } else if (LinkPointIndex(APath, "Anchor") >= 0 || LinkPointIndex(APath, "AnchorIndex") >= 0) {
        ends.insert(std::max(LinkPointIndex(APath, "Anchor"), LinkPointIndex(APath, "AnchorIndex")));
      } else if (APath.startsWith(QLatin1String("TextCells[")) && APath.endsWith(QLatin1String(".Text"))) {
        texts.push_back({ckTextChanged, name, B.ClassName, APath, a ? Readable(*a) : QString(), b ? Readable(*b) : QString()});
      } else {
        styles.push_back({ckRestyled, name, B.ClassName, APath, ReadableValue(APath, a), ReadableValue(APath, b)});
      }
    });
    if (A.ClassName != B.ClassName)
      Add({ckRestyled, name, B.ClassName, QStringLiteral("class"), A.ClassName, B.ClassName});
    if (moved)
      Add({ckMoved, name, B.ClassName, {}, QStringLiteral("(%1, %2)").arg(Number(A, "Left"), Number(A, "Top")),
           QStringLiteral("(%1, %2)").arg(Number(B, "Left"), Number(B, "Top"))});
    if (resized)
      Add({ckResized, name, B.ClassName, {}, QStringLiteral("%1 × %2").arg(Number(A, "Width"), Number(A, "Height")),
           QStringLiteral("%1 × %2").arg(Number(B, "Width"), Number(B, "Height"))});
    if (turned) Add({ckTurned, name, B.ClassName, {}, Number(A, "Angle") + "°", Number(B, "Angle") + "°"});
    for (TChange& c : texts) Add(std::move(c));
    for (int end : ends) {
      QString from = EndOf(A, end);
      const QString fromName = from.section(QLatin1Char(' '), 0, 0);
      if (from != QLatin1String("nothing")) from.replace(0, fromName.size(), NewName(fromName));
      Add({ckReanchored, name, B.ClassName, QStringLiteral("end %1").arg(end + 1), from, EndOf(B, end)});
    }
    for (const QString& kind : memberKinds) {
      const QString key = kind.isEmpty() ? QString() : kind;
      Add({ckClassMembers, name, B.ClassName, key.toLower(), ClassMembers(A, key), ClassMembers(B, key)});
    }
    if (rerouted) Add({ckRerouted, name, B.ClassName, {}, {}, {}});
    if (members) {
      QStringList before = MemberNames(A);
      for (QString& m : before) m = NewName(m);
      Add({ckMembers, name, B.ClassName, QStringLiteral("Members"), before.join(QLatin1String(", ")),
           MemberNames(B).join(QLatin1String(", "))});
    }
    for (TChange& c : styles) Add(std::move(c));
  }

  void CompareOrder() {
    QStringList a, b;
    for (const TListedObject& c : FA.Controls)
      if (FB.FindControl(NewName(c.Name))) a << NewName(c.Name);
    for (const TListedObject& c : FB.Controls)
      if (FA.FindControl(OldName(c.Name))) b << c.Name;
    if (a != b) Add({ckReordered, {}, {}, {}, {}, {}});
  }

  const TListing& FA;
  const TListing& FB;
  std::map<QString, QString> FNewNames, FOldNames;
  TDiff FDiff;
};

QString Quoted(const QString& AText) { return QLatin1Char('"') + AText + QLatin1Char('"'); }

}  // namespace

QString ControlText(const TListedObject& AControl) {
  QStringList texts;
  for (const TListedProperty& p : AControl.Properties)
    if (p.Path.startsWith(QLatin1String("TextCells[")) && p.Path.endsWith(QLatin1String(".Text")))
      if (const QString t = Readable(p.Raw); !t.isEmpty()) texts << t;
  return texts.join(QLatin1String(" / "));
}

TDiff Diff(const TListing& A, const TListing& B) { return TDiffer(A, B).Run(); }

QString KindName(TChangeKind AKind) {
  static const char* const names[] = {"added",   "removed",     "renamed",     "moved",    "resized",
                                      "turned",  "text",        "re-anchored", "re-routed", "restyled",
                                      "members", "class members", "layers",  "setting",     "reordered"};
  return QLatin1String(names[AKind]);
}

// The sentence around a change is put into the user's language; the names and values in it
// stay as the files hold them. Without a translator installed, as in the command-line tool
// and its JSON, the English stays.
QString Describe(const TChange& C) {
  switch (C.Kind) {
    case ckAdded:
      return QCoreApplication::translate("TChange", "added %1 %2%3")
          .arg(C.ClassName, C.Control, C.To.isEmpty() ? QString() : QLatin1Char(' ') + Quoted(C.To));
    case ckRemoved:
      return QCoreApplication::translate("TChange", "removed %1 %2%3")
          .arg(C.ClassName, C.Control, C.From.isEmpty() ? QString() : QLatin1Char(' ') + Quoted(C.From));
    case ckRenamed:
      return QCoreApplication::translate("TChange", "renamed %1 to %2").arg(C.From, C.To);
    case ckMoved:
      return QCoreApplication::translate("TChange", "moved %1 from %2 to %3").arg(C.Control, C.From, C.To);
    case ckResized:
      return QCoreApplication::translate("TChange", "resized %1 from %2 to %3").arg(C.Control, C.From, C.To);
    case ckTurned:
      return QCoreApplication::translate("TChange", "turned %1 from %2 to %3").arg(C.Control, C.From, C.To);
    case ckTextChanged:
      return QCoreApplication::translate("TChange", "changed the text of %1 from %2 to %3")
          .arg(C.Control, Quoted(C.From), Quoted(C.To));
    case ckReanchored:
      return QCoreApplication::translate("TChange", "re-anchored %1 at %2 from %3 to %4")
          .arg(C.Control, C.Property, C.From, C.To);
    case ckRerouted:
      return QCoreApplication::translate("TChange", "re-routed %1").arg(C.Control);
    case ckRestyled:
      return QCoreApplication::translate("TChange", "restyled %1: %2 %3 → %4").arg(C.Control, C.Property, C.From, C.To);
    case ckMembers:
      return QCoreApplication::translate("TChange", "regrouped %1: members %2 → %3").arg(C.Control, C.From, C.To);
    case ckClassMembers:
      return QCoreApplication::translate("TChange", "changed the %1 of %2 from %3 to %4")
          .arg(C.Property, C.Control, C.From, C.To);
    case ckLayers:
      return QCoreApplication::translate("TChange", "changed the layers from %1 to %2").arg(C.From, C.To);
    case ckSetting:
      return QCoreApplication::translate("TChange", "changed the diagram's %1 from %2 to %3")
          .arg(C.Property, C.From, C.To);
    case ckReordered:
      return QCoreApplication::translate("TChange", "changed the stacking order");
  }
  return {};
}

QStringList Describe(const TDiff& ADiff) {
  QStringList lines;
  for (const TChange& c : ADiff.Changes) lines << Describe(c);
  return lines;
}

QJsonObject ToJson(const TDiff& ADiff) {
  QJsonArray changes;
  for (const TChange& c : ADiff.Changes) {
    QJsonObject o{{"kind", KindName(c.Kind)}, {"description", Describe(c)}};
    if (!c.Control.isEmpty()) o.insert("control", c.Control);
    if (!c.ClassName.isEmpty()) o.insert("class", c.ClassName);
    if (!c.Property.isEmpty()) o.insert("property", c.Property);
    if (!c.From.isEmpty()) o.insert("from", c.From);
    if (!c.To.isEmpty()) o.insert("to", c.To);
    changes.append(o);
  }
  return QJsonObject{{"equal", ADiff.IsEmpty()}, {"changes", changes}};
}

}  // namespace tarnwick::compare
