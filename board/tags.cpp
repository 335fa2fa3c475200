// Tags of the board controls.
#include "board/tags.h"

#include "board/boardshapes.h"
#include "settings/language.h"
#include "widgets/line.h"
#include "widgets/transparentimage.h"

#include <QWidget>

namespace velmor {

// Sprites and lines keep the tag in a member, other objects in a dynamic property. SetTag picks
// the place by the same casts, so the two must change together.
int TagOf(const QObject* control) {
    if (!control) return -1;
    if (auto sprite = qobject_cast<const TTransparentImage*>(control)) return sprite->Tag;
    if (auto line = qobject_cast<const TLine*>(control)) return line->Tag;
    // A property never set comes back as an invalid QVariant, which toInt() would turn into 0, the
    // tag of a light square.
    QVariant tag = control->property("Tag");
    return tag.isValid() ? tag.toInt() : -1;
}

void SetTag(QObject* control, int tag) {
    if (auto sprite = qobject_cast<TTransparentImage*>(control))
        sprite->Tag = tag;
    else if (auto line = qobject_cast<TLine*>(control))
        line->Tag = tag;
    else if (control)
        control->setProperty("Tag", tag);
}

namespace {

// Null passes through: qobject_cast gives null for it, and the callers test the result.
const TTransparentImage* EnabledSprite(const QObject* control) {
    auto sprite = qobject_cast<const TTransparentImage*>(control);
    return sprite && sprite->isEnabled() ? sprite : nullptr;
}

} // namespace

bool IsBoardPiece(const QObject* control) {
    auto sprite = EnabledSprite(control);
    return sprite && sprite->Tag >= 0 && sprite->Tag < TagTakenFlag;
}

bool IsTakenPiece(const QObject* control) {
    auto sprite = EnabledSprite(control);
    // The test for negatives matters: -1 has all bits set and would pass the flag test. Tag 30 (16
    // + 14) passes, 14 lacks the flag.
    return sprite && sprite->Tag >= 0 && sprite->Tag < TagDragFlag && (sprite->Tag & TagTakenFlag);
}

bool IsAnyPiece(const QObject* control) {
    auto sprite = EnabledSprite(control);
    return sprite && sprite->Tag >= 0 && sprite->Tag < TagDragFlag;
}

bool IsSquare(const QObject* control) {
    auto shape = qobject_cast<const TSquareShape*>(control);
    return shape && TagOf(shape) >= 0 && TagOf(shape) < TagBoardPanel;
}

bool IsRemovalTarget(const QObject* control) {
    int tag = TagOf(control);
    // Labels count because 257 to 259 contain the 256 bit; a board piece such as 14 has neither
    // bit. Unlike the piece tests, this one ignores whether the control is enabled.
    return tag >= 0 && (tag & (TagTakenFlag | TagBoardPanel)) != 0;
}

std::string HintSuffix(int messageNumber) {
    std::string suffix(1, ' ');
    suffix += MessageText(messageNumber);
    return suffix;
}

} // namespace velmor
