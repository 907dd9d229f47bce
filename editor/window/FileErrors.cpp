#include "editor/window/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>
#include <new>

#include "editor/window/EditorQuestions.h"
#include "platform/core/Exception.h"

namespace tarnwick {

namespace {

// The library's messages put names in straight quotes ("=" expected, '=' expected).
QString WithTypographicQuotes(QString AText) {
  static const QRegularExpression quoted(QStringLiteral("(\"|''|')(.+?)\\1"));
  return AText.replace(quoted, QStringLiteral("\u2018\\2\u2019"));
}

// The one thing of a malformed file's error worth saying in the message: where the text
// stops making sense, or the name the program did not know. Empty when the message
// holds nothing of the kind.
QString MalformedHint(const QString& ATechnical) {
  static const QRegularExpression line(QStringLiteral("^(.*) on line (\\d+)$"));
  static const QRegularExpression property(QStringLiteral("Property (\\S+) does not exist"));
  static const QRegularExpression kind(QStringLiteral("Class (\\S+) not found"));
  if (const auto m = line.match(ATechnical); m.hasMatch())
    return QCoreApplication::translate("FileErrors", "line %1: %2")
        .arg(m.captured(2), WithTypographicQuotes(m.captured(1)));
  if (const auto m = property.match(ATechnical); m.hasMatch())
    return QCoreApplication::translate("FileErrors", "unknown property %1").arg(QuotedName(m.captured(1)));
  if (const auto m = kind.match(ATechnical); m.hasMatch())
    return QCoreApplication::translate("FileErrors", "unknown kind of object %1").arg(QuotedName(m.captured(1)));
  return QString();
}

QString NoMemory() { return QCoreApplication::translate("FileErrors", "there is not enough memory"); }

// Why a file could not be written, from what the file system says about its place.
QString WriteReason(const QFileInfo& AFile) {
  const QFileInfo folder(AFile.absolutePath());
  if (!folder.exists())
    return QCoreApplication::translate("FileErrors", "the folder %1 does not exist")
        .arg(QuotedName(QDir::toNativeSeparators(folder.filePath())));
  if (!folder.isWritable() || (AFile.exists() && !AFile.isWritable()))
    return QCoreApplication::translate("FileErrors", "you do not have permission to write there");
  return QString();
}

QString OpenReason(const QFileInfo& AFile, TFailureKind AKind, const QString& ATechnical) {
  if (!AFile.exists()) return QCoreApplication::translate("FileErrors", "the file does not exist");
  if (AFile.isDir()) return QCoreApplication::translate("FileErrors", "it is a folder, not a file");
  if (!AFile.isReadable()) return QCoreApplication::translate("FileErrors", "you do not have permission to read it");
  if (AKind == TFailureKind::NoMemory) return NoMemory();
  if (AKind == TFailureKind::Unopened) return QCoreApplication::translate("FileErrors", "the file cannot be read");
  // Anything else raised while reading an existing file means its contents.
  QString reason = QCoreApplication::translate("FileErrors", "the file is damaged or not a diagram");
  if (const QString hint = MalformedHint(ATechnical); !hint.isEmpty()) reason += QStringLiteral(" (%1)").arg(hint);
  return reason;
}

}  // namespace

QString QuotedName(const QString& AText) { return QCoreApplication::translate("FileErrors", "‘%1’").arg(AText); }

TFileFailure DescribeFileFailure(TFileTask ATask, const QString& AFileName, TFailureKind AKind,
                                 const QString& ATechnical) {
  const QFileInfo file(AFileName);
  // Whole sentences per task, so that a language can order its words as it needs.
  QString sentence, reason;
  switch (ATask) {
    case TFileTask::Open:
      sentence = QCoreApplication::translate("FileErrors", "Could not open %1: %2");
      reason = OpenReason(file, AKind, ATechnical);
      break;
    case TFileTask::Save:
    case TFileTask::Export:
      sentence = ATask == TFileTask::Save ? QCoreApplication::translate("FileErrors", "Could not save %1: %2")
                                          : QCoreApplication::translate("FileErrors", "Could not export %1: %2");
      reason = WriteReason(file);
      if (reason.isEmpty())
        reason = AKind == TFailureKind::NoMemory ? NoMemory()
                 : ATask == TFileTask::Save
                     ? QCoreApplication::translate("FileErrors", "the file could not be written")
                     : QCoreApplication::translate("FileErrors", "the image could not be written");
      break;
  }
  TFileFailure failure;
  failure.Message = sentence.arg(QuotedName(file.fileName()), reason);
  failure.Detail = FileDetail(file.absoluteFilePath(), ATechnical);
  return failure;
}

QString FileDetail(const QString& AFileName, const QString& ATechnical) {
  return QCoreApplication::translate("FileErrors", "File: %1\n%2").arg(QDir::toNativeSeparators(AFileName), ATechnical);
}

bool RunFileTask(IEditorQuestions& AQuestions, TFileTask ATask, const QString& AFileName,
                 const std::function<void()>& AWork) {
  TFailureKind kind = TFailureKind::Unknown;
  QString technical;
  try {
    AWork();
    return true;
  } catch (const EFOpenError& e) {
    kind = TFailureKind::Unopened;
    technical = e.Message();
  } catch (const EFCreateError& e) {
    kind = TFailureKind::Unopened;
    technical = e.Message();
  } catch (const Exception& e) {
    // Every other error of ours raised by a read is about the bytes read.
    kind = TFailureKind::Malformed;
    technical = e.Message();
  } catch (const std::bad_alloc& e) {
    kind = TFailureKind::NoMemory;
    technical = QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    technical = QString::fromUtf8(e.what());
  }
  const TFileFailure failure = DescribeFileFailure(ATask, AFileName, kind, technical);
  AQuestions.ShowFailure(failure.Message, failure.Detail);
  return false;
}

}  // namespace tarnwick
