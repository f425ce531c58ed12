#pragma once
// The kinds, buttons and modal results of the program's message boxes, shared by the controls
// that show a box and the application layer that answers one.

#include <cstdint>

namespace orv {

enum class TOzMMsgDlgType : uint8_t
{
    MDTAlerte,
    MDTConfirmation,
    MDTConseil,
    MDTInformation,
    MDTAide,
    MDTInterne,
};

// Buttons of a message box, as bits of a set.
enum TOzMMsgDlgBtn : uint16_t
{
    MDBYes = 1u << 0,
    MDBNo = 1u << 1,
    MDBCancel = 1u << 2,
    MDBOK = 1u << 3,
    MDBRetry = 1u << 4,
    MDBHelp = 1u << 5,
    MDBYesToAll = 1u << 6,
    MDBNoToAll = 1u << 7,
};
using TOzMMsgDlgButtons = uint16_t;

// Modal results.
inline constexpr int32_t mrNone = 0;
inline constexpr int32_t mrOk = 1;
inline constexpr int32_t mrCancel = 2;
inline constexpr int32_t mrRetry = 4;
inline constexpr int32_t mrYes = 6;
inline constexpr int32_t mrNo = 7;
inline constexpr int32_t mrNoToAll = 9;
inline constexpr int32_t mrYesToAll = 10;

// The answer of a box nobody can see: OK when offered, else Cancel, else No, else OK.
int32_t ReponseSansEcran(TOzMMsgDlgButtons ABoutons);

} // namespace orv
