#pragma once
// Libraries a feature needs, loaded when the feature is first used rather than linked, so
// that a program starts without them. The caller names each symbol it wants in a struct of
// pointers; the library is found the way the dynamic loader finds it (name and major
// version) and stays loaded once it is.
#include <QLibrary>
#include <QString>
#include <optional>
#include <type_traits>

namespace tarnwick {

// Loads lib<Name>.so.<Version> and lets ResolveAll(out, resolve) fill a TSymbols with
// resolve("symbol", out.member) for each member. Empty when the library is missing or any
// symbol is.
template <class TSymbols, class FResolveAll>
std::optional<TSymbols> LoadLibrarySymbols(const QString& AName, int AVersion, FResolveAll AResolveAll) {
  QLibrary library(AName, AVersion);
  if (!library.load()) return std::nullopt;
  TSymbols out;
  bool complete = true;
  const auto resolve = [&library, &complete](const char* ASymbol, auto& APointer) {
    APointer = reinterpret_cast<std::remove_reference_t<decltype(APointer)>>(library.resolve(ASymbol));
    complete = complete && APointer;
  };
  AResolveAll(out, resolve);
  // QLibrary unloads only when asked to: the pointers stay good.
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace tarnwick
