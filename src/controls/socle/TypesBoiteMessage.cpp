/*
 * Reduces a set of button bits to one modal result.
 */
#include "controls/socle/TypesBoiteMessage.h"

namespace orv {

int32_t ReponseSansEcran(TOzMMsgDlgButtons ABoutons)
{
    if (ABoutons & MDBOK)
        return mrOk;
    if (ABoutons & MDBCancel)
        return mrCancel;
    if (ABoutons & MDBNo)
        return mrNo;
    // MDBYes alone, or 0, ends here.
    return mrOk;
}

} // namespace orv
