/*
 * Registers the four service report dialogs and gives them one common world, fed by the services
 * display the user is on. When a dialog is asked for, Preparer finds the display, opens a reading
 * of it and readies the report's print list; the dialog is made only if that succeeds, otherwise
 * the caller gets null. The current report, display and reading are shared state that each
 * preparation replaces, while the print lists stay separate for each report. Printer, rights and
 * the other general services come from the host's world, asked for at each call.
 */
#include "app/mondes/services/ImpressionServices.h"

#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "app/mondes/services/LectureServicesAffichage.h"
#include "controls/skin/IGestionSkin.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/impression/rapports/FicheimpServiceDiplome.h"
#include "screens/impression/rapports/FicheimpServiceEnseignant.h"
#include "screens/impression/rapports/FicheimpServiceMatiere.h"
#include "screens/impression/rapports/FicheimpServiceSalle.h"
#include "screens/impression/rapports/CatalogueColonnesService.h"
#include "screens/impression/rapports/MondeImpressionServices.h"
#include "data/basexi/ListeNetBases.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace orv {

// The genre of the services display each report prints.
TypeGenreService GenreDuRapportService(TypeRapportService ARapport)
{
    switch (ARapport) {
    // The one pair whose names differ: the diploma report prints the display of the class genre.
    case TypeRapportService::Diplome: return TypeGenreService::ServiceClasse;
    case TypeRapportService::Matiere: return TypeGenreService::ServiceMatiere;
    case TypeRapportService::Salle: return TypeGenreService::ServiceSalle;
    case TypeRapportService::Enseignant: break;
    }
    // Reached by the teacher report through its break, and by a value outside the enumeration.
    return TypeGenreService::ServiceProf;
}

// The world of the service report dialogs: the display read when a dialog is made, each report's
// print list kept for the session.
class TMondeImpressionServicesProgramme final : public IMondeImpressionServices
{
public:
    // AEmploi is only stored here and called later, so the host's world need not exist yet.
    explicit TMondeImpressionServicesProgramme(std::function<IMondeImpressionEmploi*()> AEmploi)
        : FEmploi(std::move(AEmploi))
    {
        // The index is the report's enumeration value, as in ColonnesImpression; the enumerators
        // must therefore run from 0 to 3 without a gap.
        for (size_t i = 0; i < FImpressions.size(); ++i)
            FImpressions[i] = ColonnesServiceParDefaut(TypeRapportService(i));
    }

    // The services display of that genre the user is on, shown and computed; null otherwise.
    static TFicheAffichageServices* AffichageCourant(TypeGenreService AGenre)
    {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
        // The cast gives null when the user is on another kind of display, which the next test
        // treats like no display at all.
        auto* services = composition ? dynamic_cast<TFicheAffichageServices*>(composition->AffichageCourant()) : nullptr;
        // The order matters: the display is tested before its model is read. The genre must match
        // too, so a teacher report asked for while the subject services are shown gets null.
        if (!services || !services->AffichageMontre() || !services->Monde().Modele.TableServices() ||
            services->Monde().Modele.GenreServiceCourant != AGenre)
            return nullptr;
        return services;
    }

    // Reads the display for the next dialog of that report; false when there is nothing to read.
    bool Preparer(TypeRapportService ARapport)
    {
        // Cleared before any test, so a refusal leaves nothing of the previous dialog's display.
        // The reading goes first because it was built on that display. FRapport is set early since
        // ColonnesAffichage and ColonnesImpression choose by it.
        FLecture.reset();
        FAffichage = nullptr;
        FRapport = ARapport;
        // Covers both an empty function and a host that has no world to give. The forwarding
        // methods below use the result of FEmploi directly and count on a world being there for as
        // long as a dialog uses this one.
        if (!FEmploi || !FEmploi())
            return false;
        FAffichage = AffichageCourant(GenreDuRapportService(ARapport));
        if (!FAffichage)
            return false;
        FLecture = FairePossede<TLectureServicesAffichage>(*FAffichage);
        // The user's column choice, kept in his column catalogue, then the display's: the
        // durations print as the display shows them, and the family columns with them.
        const TColonnesAffichageService affichage = ColonnesAffichage();
        // A reference to the kept list, so the steps below change it in place. Without a catalogue
        // they start from what the last dialog of this report left, or from the defaults.
        TColonnesServiceImp& impression = ColonnesImpression();
        TCatalogueColonnes* catalogue = Catalogue();
        if (catalogue)
            LireColonnesService(*catalogue, ARapport, impression);
        // Runs after the catalogue is read, so it works on the user's choice. The room report
        // takes neither the display's columns nor the reading.
        switch (ARapport) {
        case TypeRapportService::Diplome: PreparerColonnesServiceDiplome(impression, affichage, *FLecture); break;
        case TypeRapportService::Matiere: PreparerColonnesServiceMatiere(impression, affichage, *FLecture); break;
        case TypeRapportService::Salle: PreparerColonnesServiceSalle(impression); break;
        case TypeRapportService::Enseignant:
            PreparerColonnesServiceEnseignant(impression, affichage, *FLecture, FamilleServiceProf());
            break;
        }
        // Settles visibility in three cases. A family column shows exactly when it is allowed. An
        // allowed duration column follows the display: if the catalogue has EcartApport shown but
        // the display does not show it, it becomes hidden. The remaining columns keep the
        // visibility they already had.
        for (TColonneServiceImp& c : impression) {
            // The test below is a range over the declaration order of TypeColonneSP: a value
            // inserted between DureeNonPlaces and EcartApport joins the columns that follow the
            // display.
            const TypeColonneSP n = ColonneSPDeNom(c.Nom, ARapport);
            if (c.NumeroFamille != 0)
                c.Visible = c.Autorisee;
            else if (c.Autorisee && n >= TypeColonneSP::DureeNonPlaces && n <= TypeColonneSP::EcartApport)
                c.Visible = std::any_of(affichage.begin(), affichage.end(), [&c](const TColonneAffichageService& A) {
                    return A.Visible && A.Nom.compare(c.Nom, Qt::CaseInsensitive) == 0;
                });
        }
        // Written after the visibility is settled, so the catalogue also receives the values taken
        // from the display, and the next preparation reads them back.
        if (catalogue)
            EcrireColonnesService(*catalogue, ARapport, impression);
        return true;
    }

    // Null before the first successful preparation and after a refused one. The pointer is lent
    // and ends with the next call to Preparer.
    const ILectureServices* Lecture() override { return FLecture.get(); }
    TColonnesAffichageService ColonnesAffichage() override
    {
        // Shown names are kept once, in their first place, and empty ones are skipped. With B, A,
        // B shown and a report made of A and C, the result is B shown, A shown, C not shown.
        // Without a list, the report's columns all come out as not shown.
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
        // This test minds case while Preparer's comparison does not. A name differing only by case
        // is thus listed twice, and Preparer still finds the shown entry.
        for (const TypeColonneSP n : ColonnesDuRapportService(FRapport))
            if (const QString nom = NomColonneSP(n, FRapport); !montrees.contains(nom))
                colonnes.push_back({nom, false});
        return colonnes;
    }
    // Follows FRapport: the same call gives another list once another report is prepared.
    TColonnesServiceImp& ColonnesImpression() override { return FImpressions[size_t(FRapport)]; }
    // The catalogue of the user's settings file of the printed base.
    TCatalogueColonnes* Catalogue() override
    {
        // Goes through the display's own world, so the settings are those of the base being
        // printed. Null without a display or a user net, and the print lists then last only for
        // the session.
        auto* net = FAffichage ? NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(&FAffichage->Monde().Base) : nullptr;
        return net ? CatalogueColonnes(*net) : nullptr;
    }
    TypeFamilleServiceProf FamilleServiceProf() override
    {
        return FAffichage ? FAffichage->Monde().Parametres.FamilleServiceProf() : TypeFamilleServiceProf::SansFamille;
    }
    TJeuxCouleurs Couleurs() override
    {
        // Without a skin manager the reference colours serve, so a report has colours in either
        // case.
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
    // Each report's print list, by report.
    std::array<TColonnesServiceImp, 4> FImpressions;
    // Holds a valid index into FImpressions from the start, even before a first preparation.
    TypeRapportService FRapport = TypeRapportService::Enseignant;
    // Not owned. Preparer looks it up afresh each time, and the display must outlive the use of
    // the dialog prepared on it.
    TFicheAffichageServices* FAffichage = nullptr;
    Possede<TLectureServicesAffichage> FLecture;
};

TImpressionServices::TImpressionServices(TRegistreFichesImpression& ARegistre,
                                         std::function<IMondeImpressionEmploi*()> AEmploi)
    : FMonde(FairePossede<TMondeImpressionServicesProgramme>(std::move(AEmploi))), FInscriptions(ARegistre)
{
    // The registered functions keep the world's address, not this object's, so the world must live
    // as long as they can be called.
    TMondeImpressionServicesProgramme* monde = FMonde.get();
    // Takes AFaire as auto because each report passes its own lambda. The inner function copies
    // its captures, as it runs long after this constructor and its locals are gone.
    const auto enregistrer = [&](const char* AClasse, TypeRapportService ARapport, auto AFaire) {
        FInscriptions.Inscrire(AClasse, [monde, ARapport, AFaire](QWidget* AProprietaire) -> TSXSkinFormImpression* {
            // Preparer comes before the dialog is made, so its constructor already finds the
            // reading and the columns of the right report.
            return monde->Preparer(ARapport) ? AFaire(*monde, AProprietaire) : nullptr;
        });
    };
    enregistrer(NomClasseFicheimpServiceEnseignant, TypeRapportService::Enseignant,
                [](IMondeImpressionServices& AMonde, QWidget* AProprietaire) -> TSXSkinFormImpression* {
                    // release() hands the dialog over as a raw pointer; otherwise it would be
                    // destroyed on return. The three registrations below do the same.
                    return FairePossede<TFicheimpServiceEnseignant>(AMonde, AProprietaire).release();
                });
    enregistrer(NomClasseFicheimpServiceDiplome, TypeRapportService::Diplome,
                [](IMondeImpressionServices& AMonde, QWidget* AProprietaire) -> TSXSkinFormImpression* {
                    return FairePossede<TFicheimpServiceDiplome>(AMonde, AProprietaire).release();
                });
    enregistrer(NomClasseFicheimpServiceMatiere, TypeRapportService::Matiere,
                [](IMondeImpressionServices& AMonde, QWidget* AProprietaire) -> TSXSkinFormImpression* {
                    return FairePossede<TFicheimpServiceMatiere>(AMonde, AProprietaire).release();
                });
    enregistrer(NomClasseFicheimpServiceSalle, TypeRapportService::Salle,
                [](IMondeImpressionServices& AMonde, QWidget* AProprietaire) -> TSXSkinFormImpression* {
                    return FairePossede<TFicheimpServiceSalle>(AMonde, AProprietaire).release();
                });
}

// Defined here, where the world's class is complete: destroying FMonde needs its full definition,
// which lies in this source.
TImpressionServices::~TImpressionServices() = default;

} // namespace orv
