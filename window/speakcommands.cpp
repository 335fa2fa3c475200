// What the window's speech said last, for the state dump.
#include "window/chessform.h"

#include "window/spokenlog.h"

namespace velmor {

const std::vector<std::string>& TChessForm::LastSpoken() const {
    return spokenLog->LastSpoken();
}

} // namespace velmor
