#include "app/mondes/services/ImpressionServices.h"

#include "printing/emplois/MondeImpressionEmploi.h"
#include "app/mondes/services/LectureServicesAffichage.h"
#include "controls/skin/IGestionSkin.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/rapports/FicheimpServiceEnseignant.h"
#include "printing/rapports/MondeImpressionServices.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace orv {

// The world of the service report dialogs: the display read when a dialog is made.
class TMondeImpressionServicesProgramme final : public IMondeImpressionServices
{
public:
    explicit TMondeImpressionServicesProgramme(std::function<IMondeImpressionEmploi*()> AEmploi)
        : FEmploi(std::move(AEmploi)), FImpression(ColonnesServiceEnseignantParDefaut())
    {
    }

    // The teacher services display the user is on, shown and computed; null otherwise.
    static TFicheAffichageServices* AffichageCourant()
    {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
        auto* services = composition ? dynamic_cast<TFicheAffichageServices*>(composition->AffichageCourant()) : nullptr;
        if (!services || !services->AffichageMontre() || !services->Monde().Modele.TableServices() ||
            services->Monde().Modele.GenreServiceCourant != TypeGenreService::ServiceProf)
            return nullptr;
        return services;
    }

    // Reads the display for the next dialog; false when there is nothing to read.
    bool Preparer()
    {
        FLecture.reset();
        FAffichage = nullptr;
        if (!FEmploi || !FEmploi())
            return false;
        FAffichage = AffichageCourant();
        if (!FAffichage)
            return false;
        FLecture = FairePossede<TLectureServicesAffichage>(*FAffichage);
        // The print list offers no column choice of its own here: the durations print as the
        // display shows them, and the family columns with them.
        const TColonnesAffichageService affichage = ColonnesAffichage();
        PreparerColonnesServiceEnseignant(FImpression, affichage, *FLecture, FamilleServiceProf());
        for (TColonneServiceImp& c : FImpression) {
            const TypeColonneSP n = ColonneSPDeNom(c.Nom);
            if (c.NumeroFamille != 0)
                c.Visible = true;
            else if (n >= TypeColonneSP::DureeNonPlaces && n <= TypeColonneSP::EcartApport)
                c.Visible = std::any_of(affichage.begin(), affichage.end(), [&c](const TColonneAffichageService& A) {
                    return A.Visible && A.Nom.compare(c.Nom, Qt::CaseInsensitive) == 0;
                });
        }
        return true;
    }

    const ILectureServices* Lecture() override { return FLecture.get(); }
    TColonnesAffichageService ColonnesAffichage() override
    {
        TColonnesAffichageService colonnes;
        const TOzMStringList* liste = FAffichage && FAffichage->ListeServices() ? FAffichage->ListeServices()->Liste() : nullptr;
        QStringList montrees;
        if (liste)
            for (int32_t i = 0; i <= liste->TotalColCount(); ++i)
                if (const QString nom = liste->NomColonneAffichee(i); !nom.isEmpty() && !montrees.contains(nom))
                    montrees << nom;
        // The shown columns in the display's order, then the others.
        for (const QString& nom : montrees)
            colonnes.push_back({nom, true});
        for (int32_t n = 1; n < NombreColonnesSP; ++n)
            if (const QString nom = NomColonneSP(TypeColonneSP(n)); !montrees.contains(nom))
                colonnes.push_back({nom, false});
        return colonnes;
    }
    TColonnesServiceImp& ColonnesImpression() override { return FImpression; }
    TypeFamilleServiceProf FamilleServiceProf() override
    {
        return FAffichage ? FAffichage->Monde().Parametres.FamilleServiceProf() : TypeFamilleServiceProf::SansFamille;
    }
    TJeuxCouleurs Couleurs() override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            return skin->GetJeuxCouleursSkinData(0);
        return JeuxCouleursReference();
    }
    TIdentiteRapportOV IdentiteRapport() const override { return FEmploi()->IdentiteRapport(); }
    TypeDroitsFonctionnels Droits() const override { return FEmploi()->Droits(); }
    IImprimanteCourante& Imprimante() override { return FEmploi()->Imprimante(); }
    IDialoguesCible& Dialogues() override { return FEmploi()->Dialogues(); }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return FEmploi()->OptionsCommunes(); }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return FEmploi()->ContexteFormatImpression(); }

private:
    std::function<IMondeImpressionEmploi*()> FEmploi;
    TColonnesServiceImp FImpression;
    TFicheAffichageServices* FAffichage = nullptr;
    Possede<TLectureServicesAffichage> FLecture;
};

TImpressionServices::TImpressionServices(TRegistreFichesImpression& ARegistre,
                                         std::function<IMondeImpressionEmploi*()> AEmploi)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionServicesProgramme>(std::move(AEmploi)))
{
    TMondeImpressionServicesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheimpServiceEnseignant),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Preparer() ? FairePossede<TFicheimpServiceEnseignant>(*monde, AProprietaire).release()
                                                       : nullptr;
                          });
}

TImpressionServices::~TImpressionServices()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheimpServiceEnseignant));
}

} // namespace orv
