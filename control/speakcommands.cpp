// What the window's speech said last, for the state dump.
#include "control/chessform.h"

#include "control/spokenlog.h"

namespace velmor {

const std::vector<std::string>& TChessForm::LastSpoken() const {
    return spokenLog->LastSpoken();
}

} // namespace velmor
