#pragma once
// For the list print tests: a list on screen of stand-in columns, each saying for any row of its
// kind the text and format the test gives (IColonneImprimeeDe), so that a print which reads its
// cells through the list on screen prints them, and one that reads them elsewhere does not.
//
//   test::TListeEcranFeinte<TypeAffichageListeEtudiant> liste;
//   liste.Colonne(QStringLiteral("ColElevePrenom"), DT_RIGHT,
//                 [](const TypeAffichageListeEtudiant& L) { return L.Affiche().Etudiant.Prenom + u'!'; });
//   const TSXSkinListe* ecran = &liste.Liste;
//
// The real list screen of a kind over its test world: ListeEcranEssai (FicheImpListeEssai.h).

#include "controls/listes/InfoColonne.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ColonneImprimee.h"

#include <functional>
#include <utility>

namespace orv::test {

template <class TLigne>
class TListeEcranFeinte
{
public:
    using TTexte = std::function<QString(const TLigne&)>;

    // A column of that stored name whose cells say ATexte in the format AFormat (DT_ flags).
    void Colonne(const QString& ANom, uint32_t AFormat, TTexte ATexte)
    {
        Liste.AjouterColonne(FairePossede<TColonne>(ANom, AFormat, std::move(ATexte)));
    }

    TSXSkinListe Liste;

private:
    class TColonne : public TInfoColonne, public IColonneImprimee, public IColonneImprimeeDe<TLigne>
    {
    public:
        TColonne(const QString& ANom, uint32_t AFormat, TTexte ATexte)
            : TInfoColonne(ANom, 60), FFormat(AFormat), FTexte(std::move(ATexte))
        {
        }
        QString TitreImprime() const override { return Nom; }
        uint32_t FormatImprime() const override { return FFormat; }
        QString TexteImprime(int32_t) const override { return {}; }
        QString TexteImprimeDe(const TLigne& ALigne) const override { return FTexte(ALigne); }

    private:
        uint32_t FFormat;
        TTexte FTexte;
    };
};

} // namespace orv::test
