// Entry-field text limits counted in UTF-8 bytes, as record fields hold their texts.
#include <QLineEdit>
#include <QValidator>

#include "win_internal.h"

namespace {

// Refuses an edit that would make the text longer than the limit in UTF-8 bytes; the person's
// typing or pasting stops there instead of being cut later when the text is stored.
class ByteLimit : public QValidator {
 public:
  ByteLimit(int bytes, QObject *parent) : QValidator(parent), bytes_(bytes) {}
  int bytes() const { return bytes_; }
  State validate(QString &input, int &) const override {
    return input.toUtf8().size() <= bytes_ ? Acceptable : Invalid;
  }

 private:
  int bytes_;
};

}  // namespace

void entrySetByteLimit(QLineEdit *edit, int bytes) {
  bytes = std::max(bytes, 0);
  // No character takes less than a byte, so the character limit never cuts before the byte limit.
  edit->setMaxLength(bytes);
  const QValidator *old = edit->validator();
  edit->setValidator(new ByteLimit(bytes, edit));
  delete old;
}

QString entryFitText(const QLineEdit *edit, const QString &text) {
  auto *limit = dynamic_cast<const ByteLimit *>(edit->validator());
  if (!limit) return text;
  QString fitted = text;
  while (fitted.toUtf8().size() > limit->bytes()) fitted.chop(fitted.back().isLowSurrogate() ? 2 : 1);
  return fitted;
}
