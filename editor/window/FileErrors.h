#pragma once
// Failures of opening, saving and exporting, told the way a user reads them: what went
// wrong, with which file, in plain words. The library's own message (a parser's line
// error, a stream's "Property Foo does not exist") stays whole in the detail, for a bug
// report or someone who knows the format.
#include <QString>
#include <functional>

namespace tarnwick {

class IEditorQuestions;

enum class TFileTask { Open, Save, Export };

// What the raised error says about the file, as far as its class tells.
enum class TFailureKind {
  Unknown,    // only the message is known
  Unopened,   // the file could not be opened or created
  Malformed,  // the bytes are not a document (parser, stream, class or property errors)
  NoMemory,
};

struct TFileFailure {
  QString Message;  // "Could not open ‘plan.dgr’: the file is damaged or not a diagram"
  QString Detail;   // the full path and the technical message
};

// A file's or folder's name in the quotes the messages use around names.
QString QuotedName(const QString& AText);
// A failure's detail: the file's full path, then the library's own message.
QString FileDetail(const QString& AFileName, const QString& ATechnical);

TFileFailure DescribeFileFailure(TFileTask ATask, const QString& AFileName, TFailureKind AKind,
                                 const QString& ATechnical);

// Runs AWork on the file; when it raises, tells the user through AQuestions and answers
// false.
bool RunFileTask(IEditorQuestions& AQuestions, TFileTask ATask, const QString& AFileName,
                 const std::function<void()>& AWork);

}  // namespace tarnwick
