/*
 * Answers what the group list screen asks by reading and writing the open base and the user's
 * settings. The sort column and the component display are kept in those settings and the fold
 * state in the relation records, so no copy is held here. Creation, folding and deletion go
 * through the relation table, where a relation whose two resources are equal stands for the group
 * itself and the others tie it to its components. The selected groups come from the shared
 * selection lists, under the group kind.
 */
#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "domain/ressources/Ressource.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

bool TMondeColonnesGroupesProgramme::AffichageComposante()
{
    // Without a display engine the answer is simply false, and the engine is not called.
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur && moteur->IDAffichageCourantParmi(2, {QStringLiteral("COMPOSANTE")});
}

uint32_t TMondeColonnesGroupesProgramme::NombreSelectionnes()
{
    return uint32_t(SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.Count());
}

TMondeListeGroupeProgramme::TMondeListeGroupeProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       TFicheSelection& ASelection)
    : TMondeListeRessourcesProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FColonnes(ABase, ASelection), FContexte(ABase, AParametres)
{
}

TMondeListeGroupeProgramme::~TMondeListeGroupeProgramme() = default;

void TMondeListeGroupeProgramme::ReparerTriImpression(const std::vector<QString>& AColonnesAffichees)
{
    // The settings keep a sort field as a byte while the displayed columns come as names; the
    // lambda joins the two by turning the byte into a column and then into its name.
    TTriImpressionListes::Reparer(FParametres.TriImpression.ChampsImpressionListeGroupe, colonnestri::ColGroupeNom,
                                  AColonnesAffichees, [](uint8_t AChamp) {
                                      return NomColonneGroupe(ColonneDeRang<TypeColonneGroupe>(AChamp));
                                  });
}

TDialoguesColonnesRessource TMondeListeGroupeProgramme::Dialogues()
{
    TDialoguesColonnesRessource d;
    // The selected groups get the owner chosen; the list is sorted again afterwards, validated
    // or not, since its order may read the owners.
    d.ChoisirProprietaire = [hote = static_cast<IHoteEcran*>(this)] {
        // Copied once before the dialog opens, so that it works on the same groups to the end even
        // if the list's selection changes meanwhile.
        const std::vector<uint32_t> selection =
            SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.CopierVersTableau();
        // With no group selected, or in consultation mode, no dialog opens and the list is not
        // sorted again either.
        if (selection.empty() || ModeAcces() == ModeAccesConsultation)
            return;
        TMondeFicheProprioBase monde(*hote, {.GenreListe = [] { return TypeGenreListe::GL_Groupe; },
                                      .Selection = [selection] { return selection; },
                                      .ModuleCourant = {},
                                      .CursusCourant = {}});
        (void)ChoisirProprietaire(nullptr, TypeRessourceProprio::Ressource, monde);
        // Looked up only after the dialog has closed; the display may show no group list, and then
        // there is nothing to sort.
        if (const Possede<TListeCouranteGroupes> liste = ListeGroupesAffichee())
            liste->Retrier();
    };
    return d;
}

TypeColonneGroupe TMondeListeGroupeProgramme::ColonneTri()
{
    return FParametres.TriAffichage.ColonneGroupe();
}

void TMondeListeGroupeProgramme::DefinirColonneTri(TypeColonneGroupe AColonne)
{
    // The column is stored in a byte, so its enum values must stay within 0 to 255.
    FParametres.TriAffichage.ChampsListeGroupe = uint8_t(AColonne);
}

bool TMondeListeGroupeProgramme::AvecComposantes()
{
    return FParametres.GetAvecComposantes(TypeGenreRessource::Groupe);
}

void TMondeListeGroupeProgramme::BasculerAvecComposantes()
{
    // Only the setting is written: the displays are not refreshed here.
    FParametres.SetAvecComposantes(TypeGenreRessource::Groupe, !AvecComposantes());
}

// The group list sorts its rows again when it is refreshed with the current display.
void TMondeListeGroupeProgramme::AppliquerTriGroupes()
{
    orv::RafraichirAffichageCourant(true, true);
}

bool TMondeListeGroupeProgramme::GestionParEleves()
{
    // The configuration may be null, hence the test before the flag is read; the answer is then
    // false.
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

bool TMondeListeGroupeProgramme::ListeSelectionElevesDeployee()
{
    return FParametres.ListeSelectionElevesDeployee();
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own handler.

void TMondeListeGroupeProgramme::AllerAffichage(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage)
{
    // Without a display engine the request is dropped silently, and the engine's own result is
    // ignored.
    if (const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>())
        (void)moteur->PermuterSur(AGroupe, AOnglet, AAffichage, false);
}

QString TMondeListeGroupeProgramme::HintOccupation()
{
    // Every display kind other than the duration counts as a ratio for the explanation text.
    const bool ratio = FParametres.TabGenreAffichageOccup()[size_t(TypeGenreOccupation::GOccup_Groupe)]
                       != TypeAffichageOccupation::AOccup_Duree;
    return Txt_(u"EcrGroupeHintOcc") + QStringLiteral("\r\n") + TexteCalculTauxOccupation(FBase, ratio, false);
}

// The new group is listed at once: its own row is marked extracted for this user's list.
TStatutOu<uint32_t> TMondeListeGroupeProgramme::CreerGroupe(const QString& ACode, const QString& ANom)
{
    TStatutOu<uint32_t> cree = orv::CreerGroupe(FBase, ACode, ANom, 0);
    // A refusal is handed back unchanged, so the caller still gets its reason.
    if (!cree)
        return cree;
    const uint32_t groupe = cree.Valeur();
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    // The group's own row is the relation that joins it to itself. When there is none (0), the
    // creation still counts as a success and nothing is marked.
    if (const uint32_t r = relations->NumeroArticleDeRessource1EtRessource2(groupe, groupe); r != 0) {
        TypeRelationRessources relation = relations->Get(r);
        if (!relation.EstExtrait) {
            relation.EstExtrait = true;
            relations->ModifierCS(r, relation);
        }
    }
    return groupe;
}

// A group is unfolded when one of its components' relations is extracted: they all follow.
void TMondeListeGroupeProgramme::BasculerDeploiementGroupe(uint32_t AGroupe)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    const std::vector<uint32_t> composantes = FBase.RequetesRessources()->ListeRelationsDesComposantesDuGroupe(AGroupe);
    // One extracted relation is enough to call the group unfolded. With flags true, false, false,
    // deploye is true, so only the first record is rewritten, to false, and all end folded. With
    // three false flags, all become true.
    bool deploye = false;
    for (uint32_t r : composantes)
        deploye = deploye || relations->Get(r).EstExtrait;
    for (uint32_t r : composantes) {
        TypeRelationRessources relation = relations->Get(r);
        // Relations already in the target state are left alone, which spares needless writes.
        if (relation.EstExtrait == deploye) {
            relation.EstExtrait = !deploye;
            relations->ModifierCS(r, relation);
        }
    }
}

bool TMondeListeGroupeProgramme::SupprimerGroupes(const std::vector<uint32_t>& ARelations)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    TTableauNumeros ressources;
    // Only groups go: a component's row stands for a promotion's part, which this list does not own.
    for (uint32_t r : ARelations)
        if (relations->Existe(r) && relations->Get(r).NumeroRessource1 == relations->Get(r).NumeroRessource2)
            ressources.push_back(relations->Get(r).NumeroRessource2);
    // When only component rows or vanished relations were given, the user is not asked to confirm
    // an empty deletion.
    if (ressources.empty())
        return false;
    // A declined confirmation answers false like a failed deletion, but shows no message.
    if (!FColonnes.ConfirmerAvecTitre(Txt_(u"SupConstConfirmationSuppression"), QString()))
        return false;
    const TStatut statut = SupprimerRessources(FBase, ressources);
    if (statut)
        return true;
    FColonnes.Message(services::MsgRessourcesNonSupprimees(statut.Message()), QString());
    return false;
}

} // namespace orv
