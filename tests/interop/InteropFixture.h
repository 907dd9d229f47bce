#pragma once
// A diagram the way a program holds one, and the sample files of the import tests.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "blocks/BlockSets.h"
#include "diagram/Registration.h"
#include "diagram/view/Diagram.h"
#include "interop/Formats.h"

namespace tarnwick::test {

struct TInteropFixture {
  TInteropFixture() {
    RegisterAllClasses();
    RegisterBlockSets();
  }

  static QByteArray Sample(const QString& AName) {
    QFile f(QStringLiteral(TARNWICK_INTEROP_DATA "/") + AName);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << AName.toStdString();
    return f.readAll();
  }

  static const interop::TFileFormat& Drawio() { return interop::ImportFormats()[0]; }

  // Imports the bytes into the fixture's diagram.
  interop::TImportReport Import(const QByteArray& AData, int APage = 0) {
    interop::TImportOptions options;
    options.Page = APage;
    return interop::ImportDocument(*Diagram, Drawio(), AData, options);
  }

  template <class T = TDiagramControl>
  T* Named(const QString& AText) const {
    for (int i = 0; i < Diagram->DControlCount(); ++i) {
      TDiagramControl* c = Diagram->GetDControls(i);
      if (c->HasDefaultTextCell() && c->DefaultTextCell()->GetText() == AText) return dynamic_cast<T*>(c);
    }
    return nullptr;
  }

  TOwned<TComponent> Form{Create<TComponent>(nullptr)};
  TdvDiagram* Diagram = Create<TdvDiagram>(Form.get());
};

}  // namespace tarnwick::test
