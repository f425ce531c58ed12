/*
 * Answers the print dialog for promotions or groups, mostly by forwarding to an inner
 * students-print world, FEleves, built on the same AListe and catalogue. What concerns promotions
 * is worked out here: CreerListes makes fresh lists, and PromotionsDuChoix and DecomptePromotions
 * read them and then drop them. FGenre, fixed at construction, switches those two and
 * AvecComposantes between groups and promotions. Methods that go through FListe themselves return
 * an empty or false answer when there is no world, whereas Etudiants relies on Disponible having
 * been checked first.
 */
#include "app/mondes/listeeleves/MondeImpressionDiplomeEleveProgramme.h"

#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// Each step may be missing: no engine, no composition, or a current display that does not
// implement IFicheAffEleves, in which case dynamic_cast yields null. The pointer is borrowed, and
// nothing here keeps the display alive after the return.
const IFicheAffEleves* FicheAffElevesCourante()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<const IFicheAffEleves*>(composition->AffichageCourant()) : nullptr;
}

} // namespace

// AListe and ACatalogue are copied into FListe and FCatalogue, then moved into FEleves. This
// depends on FEleves being declared last, since members are initialised in declaration order;
// declared earlier, it would leave FListe and FCatalogue with moved-from values.
TMondeImpressionDiplomeEleveProgramme::TMondeImpressionDiplomeEleveProgramme(
    std::function<TMondeFicheListeEtudiantsProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue,
    TFabriqueListesImpression AListes, TypeGenreListe AGenre)
    : FicheEcran(&FicheAffElevesCourante), FListe(AListe), FCatalogue(ACatalogue), FListes(std::move(AListes)), FGenre(AGenre),
      FEleves(FairePossede<TMondeImpressionElevesProgramme>(std::move(AListe), std::move(ACatalogue)))
{
}

TMondeImpressionDiplomeEleveProgramme::~TMondeImpressionDiplomeEleveProgramme() = default;

bool TMondeImpressionDiplomeEleveProgramme::Disponible() const
{
    // FListes is tested here because the inner world knows nothing of it: it can be ready for the
    // students while promotions still cannot be listed.
    return FListes && FEleves->Disponible();
}

IMondeListesEtudiants& TMondeImpressionDiplomeEleveProgramme::Etudiants()
{
    return FEleves->Etudiants();
}

TReglagesFamilleEleves TMondeImpressionDiplomeEleveProgramme::ReglagesFamille() const
{
    return FEleves->ReglagesFamille();
}

// The students selected in the frame beside the promotions.
std::vector<uint32_t> TMondeImpressionDiplomeEleveProgramme::ElevesSelectionnes() const
{
    // Unlike its neighbours, this is not forwarded to FEleves, which reads the primary students
    // list; here the selection comes from the students frame, and is empty when the current
    // display is not one.
    const IFicheAffEleves* fiche = FicheAffEleves();
    return fiche ? fiche->GetEtudiantsSelectionnes() : std::vector<uint32_t>{};
}

TCatalogueColonnes& TMondeImpressionDiplomeEleveProgramme::Colonnes()
{
    return FEleves->Colonnes();
}

TTrisImpression& TMondeImpressionDiplomeEleveProgramme::Tris()
{
    return FEleves->Tris();
}

TIdentiteRapportOV TMondeImpressionDiplomeEleveProgramme::IdentiteRapport() const
{
    return FEleves->IdentiteRapport();
}

TypeDroitsFonctionnels TMondeImpressionDiplomeEleveProgramme::Droits() const
{
    return FEleves->Droits();
}

IImprimanteCourante& TMondeImpressionDiplomeEleveProgramme::Imprimante()
{
    return FEleves->Imprimante();
}

IDialoguesCible& TMondeImpressionDiplomeEleveProgramme::Dialogues()
{
    return FEleves->Dialogues();
}

TOptionsImpressionCommunOV& TMondeImpressionDiplomeEleveProgramme::OptionsCommunes()
{
    return FEleves->OptionsCommunes();
}

TContexteFicheFormatImpression TMondeImpressionDiplomeEleveProgramme::ContexteFormatImpression()
{
    return FEleves->ContexteFormatImpression();
}

Possede<IListesImpression> TMondeImpressionDiplomeEleveProgramme::CreerListes()
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    // A non-null result therefore proves that FListe is set and gave a world, which the callers
    // rely on when they call FListe() again without testing it.
    if (!liste || !FListes)
        return {};
    // Without a catalogue a null pointer is passed, which the factory takes as the default sort
    // columns.
    return FListes(liste->Base(), liste->Parametres(), FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
}

// In the order of the list on show, with their parts when the user shows them.
std::vector<TRessourceListeEleves> TMondeImpressionDiplomeEleveProgramme::PromotionsDuChoix(TypeChoixDonneesImp AChoix)
{
    std::vector<TRessourceListeEleves> r;
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return r;
    TBaseXiOV& base = FListe()->Base();
    TListeImp l(*listes);
    const std::vector<uint32_t> ressources =
        FGenre == TypeGenreListe::GL_Groupe
            ? l.ConstruireListeDeRegroupement(AChoix, TypeTriPourListeImpression::trimpAffichage, false)
            : l.ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
    for (uint32_t n : ressources) {
        // Numbers the base no longer knows are skipped, so the result can be shorter than the
        // list: 4, 9, 12 with 9 absent gives 4 then 12, order kept.
        if (!base.XiRessource()->Existe(n))
            continue;
        const TypeRessource ressource = base.XiRessource()->Get(n);
        r.push_back({n, ressource.Genre, ressource.Nom});
    }
    return r;
}

TDecomptePromotionsImp TMondeImpressionDiplomeEleveProgramme::DecomptePromotions()
{
    TDecomptePromotionsImp r;
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return r;
    const TypeDecompteDonneesImp d = TDecompteImp(FListe()->Base(), *listes).CompterRessources(FGenre);
    // The selection is reduced to a single total, while the extraction and the whole keep their
    // detailed counts.
    r.Selection = d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total();
    r.Extraction = d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction);
    r.Tout = d.GetDecompteChoix(TypeChoixDonneesImp::impTout);
    return r;
}

const IFicheAffEleves* TMondeImpressionDiplomeEleveProgramme::FicheAffEleves() const
{
    return FicheEcran ? FicheEcran() : nullptr;
}

bool TMondeImpressionDiplomeEleveProgramme::AvecComposantes() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    // Any kind other than GL_Groupe reads the setting of the classes.
    return liste && liste->Parametres().GetAvecComposantes(FGenre == TypeGenreListe::GL_Groupe ? TypeGenreRessource::Groupe
                                                                                                : TypeGenreRessource::Classe);
}

QString TMondeImpressionDiplomeEleveProgramme::NomFamilleCourante() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    if (!liste)
        return {};
    // The identifier and the families come from the same world, as FEleves holds a copy of the
    // same function. The first family with that identifier gives the name; if the current one is 7
    // and the list holds only 3 and 5, the name is empty.
    const uint32_t ident = FEleves->ReglagesFamille().IdentFamillePourCumul;
    for (const auto& [identFamille, nom] : liste->FamillesDEleves())
        if (identFamille == ident)
            return nom;
    return {};
}

QString TMondeImpressionDiplomeEleveProgramme::NomDocument(uint32_t ARessource) const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    return liste ? TCleUnique::StrRessource(liste->Base(), ARessource, QStringLiteral(" ")) : QString();
}

} // namespace orv
