#pragma once
// For tests: a page at the tests' reference resolution (600 pixels per inch) with its recording
// canvas, and a canvas whose text drawing fails, to check that the drawing routines give the
// pen, brush and font back when a drawing fails.

#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv::test {

inline constexpr int32_t ResolutionReferenceEssai = 600;

// An A4 portrait page at 600 pixels per inch.
inline Possede<TPageEnregistree> PageEssai()
{
    return FairePossede<TPageEnregistree>(QSize(4960, 7016), ResolutionReferenceEssai);
}

// Every text drawn after the first AReussites raises.
class TCanevasEchecTexte : public TCanevasImp
{
public:
    TCanevasEchecTexte(TPageEnregistree& APage, int AReussites) : TCanevasImp(APage), FReussites(AReussites) {}

    void TextOut(int32_t AX, int32_t AY, const QString& ATexte) override
    {
        Echouer();
        TCanevasImp::TextOut(AX, AY, ATexte);
    }
    void TextRect(const TRect& AClip, int32_t AX, int32_t AY, const QString& ATexte) override
    {
        Echouer();
        TCanevasImp::TextRect(AClip, AX, AY, ATexte);
    }

private:
    void Echouer()
    {
        if (FReussites-- <= 0)
            throw Exception(QStringLiteral("Échec du périphérique"));
    }
    int FReussites;
};

} // namespace orv::test
