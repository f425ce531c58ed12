/*
 * Prints the occupancy rates from the model the display has already computed, without computing
 * them again. When a dialog is requested, the registered maker asks the world to prepare: it finds
 * the open base, the settings and the model, and wraps them in a reader that gives the report its
 * texts, totals and settings. If one of them is lacking, no dialog is made. The world also decides
 * which resources are printed, keeping to the rows of the display.
 */
#include "app/mondes/occupation/ImpressionTauxOccupation.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/feries/JoursFeries.h"
#include "controls/skin/IGestionSkin.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/ListeImp.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpTauxOccupation.h"
#include "screens/impression/rapports/LectureTauxOccupation.h"
#include "screens/impression/rapports/MondeImpressionTauxOccupation.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The occupancy model of the base as last computed, read for the report.
class TLectureTauxOccupationModele final : public ILectureTauxOccupation
{
public:
    // ATitre: the display's title panel; empty when the display is not the one shown.
    TLectureTauxOccupationModele(TBaseXiOV& ABase, const TModeleOccupation& AModele, TParametresUtilisateur& AParametres,
                                 QString ATitre)
        : FBase(ABase), FModele(AModele), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres)),
          FNoms(FairePossede<TNomsRessources>(ABase, *FClient)), FTitre(std::move(ATitre))
    {
    }
    ~TLectureTauxOccupationModele() override
    {
        // The names read the settings' wrapper.
        FNoms.reset();
        FClient.reset();
    }

    QString TitreGrille() const override
    {
        // The title shown on screen wins; the texts below serve only when it is empty.
        if (!FTitre.isEmpty())
            return FTitre;
        switch (FModele.Genre) {
        case TypeGenreListe::GL_Professeur:
            return TxtOuDefaut(u"EcrImpEnseignantTauxOccupationTauxOccupationProf", QStringLiteral("Taux d'occupation des enseignants"));
        case TypeGenreListe::GL_Classe:
            return TxtOuDefaut(u"EcrImpDiplomeTauxOccupationTauxOccupationDiplome", QStringLiteral("Taux d'occupation des promotions"));
        // Rooms share this branch with every kind other than teachers and classes.
        default:
            return TxtOuDefaut(u"EcrImpSalleTauxOccupationTauxOCcupationSalle", QStringLiteral("Taux d'occupation des salles"));
        }
    }
    QString NomRessource(uint32_t ARessource) const override
    {
        return FNoms->NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
    }
    QString TexteTotalDomaine(uint32_t ARessource) const override { return FModele.TexteOccupationPeriode(ARessource); }
    QString TexteSemaine(uint32_t ARessource, int32_t AColonne, bool& ACouleur) const override
    {
        // The column goes to the model as an unsigned week, so it must not be negative.
        return FModele.TexteOccupationSemaine(ARessource, uint32_t(AColonne), ACouleur);
    }
    void TotalHebdomadaire(uint32_t ASemaine, const std::vector<uint32_t>& ARessources, int64_t& ADisponibilite,
                           int64_t& ADureeCours) const override
    {
        FModele.CalculerTotalHebdomadaireDeLaSemainePourLesRessource(ASemaine, ARessources, ADisponibilite, ADureeCours);
    }
    // The qualifier is needed: inside the class, the plain name would find this method and hide
    // the free function that takes the base.
    bool SemaineFeriee(uint32_t ASemaine) const override { return orv::SemaineFeriee(FBase, ASemaine); }
    TReglagesTauxOccupation Reglages() const override
    {
        // The settings come from two places: the model gives the rate and gross-duration choices
        // it was computed with, the base gives the holiday choice and the time grid. The last
        // value is the number of places per hour, for instance 4 when the grid has 4, or 1 when
        // the grid has no valid number.
        const TParametresTemps& temps = *FBase.ParametresTemps();
        return {FModele.Reglages().EnTaux, FModele.Reglages().DureeBrute, ParametresOccupation(FBase).FOccupationCompterJoursFeries,
                temps.PlacesParHeureValides() ? int32_t(temps.PlacesParHeure()) : 1};
    }
    TDateTime PremiereDate() const override { return FBase.ParametresTemps()->PremiereDate(); }
    bool SemainesCalendaires() const override { return FParametres.AfficherSemainesCalendaires(); }
    TColor CouleurFonce() const override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            return skin->GetJeuxCouleursSkinData(0).CouleurFoncee;
        // Fixed colour used when no skin service is available.
        return 0x00804000;
    }

private:
    TBaseXiOV& FBase;
    // Held by reference, not copied: the texts are those of the model at the time they are asked
    // for, and the model must outlive this reader.
    const TModeleOccupation& FModele;
    TParametresUtilisateur& FParametres;
    // Must stay declared before FNoms, whose initialiser uses it; members are built in the order
    // of their declaration.
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TNomsRessources> FNoms;
    QString FTitre;
};

// The title panel of the occupancy list on show (the current display's primary list); empty on any other display.
QString TitreAffichageTauxOccupation()
{
    // Each step may find nothing: no engine, no composition, or a primary list of another class.
    // All of them end in an empty title, and the reader then falls back on its own texts.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    const auto* affichage = composition ? dynamic_cast<TFicheListeSallesTauxOccupation*>(composition->ListePrimaire()) : nullptr;
    return affichage ? affichage->Titre() : QString();
}

} // namespace

// The world of the occupancy-rate dialog: the model read when a dialog is made.
class TMondeImpressionTauxOccupationProgramme final : public TMondeImpressionRapportProgramme<IMondeImpressionTauxOccupation>
{
public:
    // The base class is built before FBase, so the two lambdas it receives may be called only once
    // this constructor has finished. They read FBase at each call and so follow the base open at
    // that time.
    TMondeImpressionTauxOccupationProgramme(std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres,
                                            std::function<TModeleOccupation*()> AModele, IPtr<IDefinitionImpressionOV> ACatalogue)
        : TMondeImpressionRapportProgramme([this] { return FBase(); }, [this] { return CatalogueColonnesUtilisateur(FBase()); },
                                           std::move(ACatalogue)),
          FModeleOuvert(std::move(AModele)), FBase([ABase = std::move(ABase)]() -> TBaseXiOV* { return ABase ? ABase() : nullptr; }),
          FParametres([AParametres = std::move(AParametres)]() -> TParametresUtilisateur* {
              return AParametres ? AParametres() : nullptr;
          })
    {
    }

    // Reads the model of the open base for the next dialog; false when it has no table.
    bool Preparer()
    {
        // The reader refers to the model, so it goes first. Clearing both also keeps a failed
        // preparation from leaving the data of an earlier dialog.
        FLecture.reset();
        FModele = nullptr;
        TBaseXiOV* base = FBase();
        TParametresUtilisateur* p = FParametres();
        // The model is not asked for unless the services, the base and the settings are all there.
        if (!FServices.Disponible() || !base || !p)
            return false;
        FModele = FModeleOuvert ? FModeleOuvert() : nullptr;
        // A model with no display or no kind of list has nothing to print.
        if (!FModele || !FModele->Affichage() || FModele->Genre == TypeGenreListe::GL_Aucune)
            return false;
        // The title is read now and kept by the reader, so it stays the same if the user changes
        // display while the dialog is open.
        FLecture = FairePossede<TLectureTauxOccupationModele>(*base, *FModele, *p, TitreAffichageTauxOccupation());
        return true;
    }

    TypeGenreListe GenreListe() override { return FModele ? FModele->Genre : TypeGenreListe::GL_Aucune; }
    // The display's rows (its visible and extracted resources, in its order) for the extraction
    // and for all; the selection as the list print takes it.
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        const uint32_t lignes = FModele ? uint32_t(FModele->RessourcesListe().size()) : 0;
        // Counted by building the actual list, so the number shown for the selection is the number
        // of resources that would be printed.
        d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Initialiser(uint32_t(RessourcesAImprimer(TypeChoixDonneesImp::impSelection).size()));
        d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Initialiser(lignes);
        d.GetDecompteChoix(TypeChoixDonneesImp::impTout).Initialiser(lignes);
        return d;
    }
    std::vector<uint32_t> RessourcesAImprimer(TypeChoixDonneesImp AChoix) override
    {
        if (!FModele)
            return {};
        // Extraction and everything give the same list, which matches the equal counts of
        // Decompte.
        if (AChoix != TypeChoixDonneesImp::impSelection)
            return FModele->RessourcesListe();
        // Reached only with a model, which Preparer sets after finding the base and the settings.
        // Both are asked for again here without a null test, so they must still be open.
        TListesImpressionProgramme listes(*FBase(), *FParametres(), &FServices.Tris());
        const std::vector<uint32_t> choisies =
            TListeImp(listes).ConstruireListeDeRessource(AChoix, TypeTriPourListeImpression::trimpAffichage, GenreListe());
        // Only those the display computed have texts.
        std::vector<uint32_t> r;
        // Walking the display's rows, not the selection, keeps the order of the screen. With rows
        // 4, 7, 9 and a selection of 9, 4, 12, the result is 4, 9: 12 has no row and is dropped.
        for (const uint32_t n : FModele->RessourcesListe())
            if (std::find(choisies.begin(), choisies.end(), n) != choisies.end())
                r.push_back(n);
        return r;
    }
    // The period the model was computed on: the weeks its texts are for.
    TypeDomaine DomaineAffichage() override { return FModele ? FModele->Reglages().Domaine : FParametres()->DomaineAffichage(); }
    // Valid only after Preparer has returned true; the next preparation frees the reader, so the
    // reference must not be kept.
    const ILectureTauxOccupation& Lecture() override { return *FLecture; }

private:
    // Kept as received, possibly empty, so Preparer tests it before calling. The two getters below
    // are wrapped instead, and give null when no function was supplied.
    std::function<TModeleOccupation*()> FModeleOuvert;
    std::function<TBaseXiOV*()> FBase;
    std::function<TParametresUtilisateur*()> FParametres;
    // Borrowed from whoever supplied the getter; this world never frees it.
    TModeleOccupation* FModele = nullptr;
    Possede<TLectureTauxOccupationModele> FLecture;
};

// The maker captures the world's address, so FMonde must be initialised before FInscriptions and
// outlive it.
TImpressionTauxOccupation::TImpressionTauxOccupation(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                     std::function<TBaseXiOV*()> ABase,
                                                     std::function<TParametresUtilisateur*()> AParametres,
                                                     std::function<TModeleOccupation*()> AModele)
    : FMonde(FairePossede<TMondeImpressionTauxOccupationProgramme>(std::move(ABase), std::move(AParametres), std::move(AModele),
                                                                   std::move(ACatalogue))),
      FInscriptions(ARegistre, NomClasseFicheImpTauxOccupation,
                    [monde = FMonde.get()](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                        // Preparation runs for each request, so every dialog starts from the model
                        // of that moment. All dialogs share this one world, and release() hands
                        // the new dialog to the caller as a plain pointer; null means that no
                        // dialog can be offered.
                        return monde->Preparer() ? FairePossede<TFicheImpTauxOccupation>(*monde, AProprietaire).release()
                                                 : nullptr;
                    })
{
}

// Defined after the world's class, which must be complete for FMonde to free it.
TImpressionTauxOccupation::~TImpressionTauxOccupation() = default;

} // namespace orv
