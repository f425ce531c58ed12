#include "controls/dialogues/internal/FileMessages.h"

namespace orv {

TFileMessages& FileMessages()
{
    static TFileMessages file;
    return file;
}

} // namespace orv
