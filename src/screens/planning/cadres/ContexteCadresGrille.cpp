#include "screens/planning/cadres/ContexteCadresGrille.h"

#include "controls/skin/IGestionSkin.h"
#include "display/moteur/RafraichirAffichage.h"

namespace orv {

namespace {

class TContexteCadresGrilleProgramme final : public IContexteCadresGrille
{
public:
    void RafraichirAffichageCourant() override { orv::RafraichirAffichageCourant(false, true); }
    QImage ImageSkin(const QString& ANom) override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            if (const QImage* image = skin->GetImageSkinnee(ANom, 0))
                return *image;
        return {};
    }
    TJeuxCouleurs JeuCouleurs() override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            return skin->GetJeuxCouleursSkinData(0);
        return {};
    }
};

} // namespace

IContexteCadresGrille& ContexteCadresGrilleProgramme()
{
    static TContexteCadresGrilleProgramme contexte;
    return contexte;
}

} // namespace orv
