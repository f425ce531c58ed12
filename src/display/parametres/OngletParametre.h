#pragma once
// A tab of the settings and preferences windows: it shows exactly one page. Its single display
// sits in a private collection of the tab, so the tab bar draws no display button, yet it is
// the current display of the tab's ordinary collection, so the engine and the composition find
// it as the tab's current display. Its address is work group, tab and AFFICHAGESEUL
// (ETA.IDENTITE.AFFICHAGESEUL).

#include "display/arbre/SXArbreAffichage.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TAffichageParametre : public TSXAffichage
{
public:
    static constexpr const char* IDAffichageSeul = "AFFICHAGESEUL";
    explicit TAffichageParametre(TAffichages* AParent = nullptr);
};

class TOngletParametre : public TSXOnglet
{
public:
    TOngletParametre(TOnglets* AParent, const QString& AID);
    ~TOngletParametre() override;

    TSXAffichage* Affichage() const { return FAffichage; }
    // Frees the previous display and takes this one (nil leaves the tab without a page); the
    // tab's activation handler becomes the display's.
    void SetAffichage(Possede<TSXAffichage> AValeur);

private:
    Possede<TAffichages> FAffichages;
    TSXAffichage* FAffichage = nullptr; // owned by FAffichages
};

} // namespace orv
