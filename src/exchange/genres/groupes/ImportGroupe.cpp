/*
 * Turns each line of the source into a group created or updated in the base, and links to it the
 * component the line names. DeclarerChamps builds the fields and keeps a plain pointer to each;
 * ValiderTuple then does the whole work of a line: the component first, the group by
 * TrouverGroupe, its record by MettreAJour, the link last. The readings go through EstDonne and
 * Valeur, which depend on the correspondence ValiderTuple stores on entry. Nothing is held back
 * for a later step, so what a line stored before being refused stays stored.
 */
#include "exchange/genres/groupes/ImportGroupe.h"

#include "data/acces/ServiceRessource.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/groupes/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportGroupe, TImportOV)

namespace {

// Success, or the failure with the reason of what the service raised.
template <class F>
TStatut Appeler(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

} // namespace

TImportGroupe::TImportGroupe() = default;

TImportGroupe::~TImportGroupe() = default;

void TImportGroupe::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // The plain pointers are taken before the moves below, which hand the fields over and leave
    // the local owners empty.
    Possede<TChampImportString> id = Creer<TChampImportString>(QStringLiteral("ID_EXT"), false, 80);
    FId = id.get();
    Possede<TChampImportString> nom = Creer<TChampImportString>(QStringLiteral("NOM"), false, 30);
    FNom = nom.get();
    // Neither field is mandatory alone, the pair is: a line may give the identifier, the name or
    // both. ValiderTuple checks again that one of them holds text once trimmed.
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("IDOUNOM"), ListeChamps(std::move(id), std::move(nom)), true));
    FNewId = AjouterChampType(Creer<TChampImportString>(QStringLiteral("NEW_ID"), false, 80));
    FCode = AjouterChampType(Creer<TChampImportString>(QStringLiteral("CODE"), false, 16));
    FEffectif = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("EFF_SAISI"), false));
    // A component needs its name; its code is optional.
    Possede<TChampImportDiplomeOV> code = Creer<TChampImportDiplomeOV>(QStringLiteral("CODE_COMPOS"), false, 255);
    FComposCode = code.get();
    Possede<TChampImportDiplomeOV> nomCompos = Creer<TChampImportDiplomeOV>(QStringLiteral("NOM_COMPOS"), true, 255);
    FComposNom = nomCompos.get();
    // The pair is optional: a line without a component still creates or updates its group.
    AjouterChamp(
        TChampImportExport::CreateComposite(QStringLiteral("COMPOS"), ListeChamps(std::move(code), std::move(nomCompos)), false));
}

void TImportGroupe::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
}

void TImportGroupe::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

// Tells a value the line really gives from one that is missing, so that MettreAJour leaves the
// stored value alone for a field that is not in the correspondence or not filled. Before the first
// ValiderTuple there is no correspondence and every field counts as not given.
bool TImportGroupe::EstDonne(const TChampImport* AChamp) const
{
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

// A field not given and one holding only spaces both come back empty, which the callers test as
// "absent".
QString TImportGroupe::Valeur(const TChampImportString* AChamp) const
{
    return EstDonne(AChamp) ? AChamp->Val().trimmed() : QString();
}

bool TImportGroupe::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                 const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulation accepts the line unread, because the look-ups below create what they do not
    // find.
    if (EnSimulation())
        return true;
    // Stored before any reading: without it EstDonne answers false for every field and the line
    // would be refused as having no key.
    FCorrespondance = &ACorrespondance;
    // 1. A line needs its group's identifier or name.
    if (Valeur(FId).isEmpty() && Valeur(FNom).isEmpty())
        return RefuserLigne(CodeImportGroupeRefuse, LoadResString(GenresGroupes_RS_SansCle), ANumeroLigne, AHandlerErreur);

    // 2. The component, found or created; one creation counted, at the highest level created.
    uint32_t composante = 0;
    bool composanteCreee = false;
    // The name decides: a component code without its name is not looked up and links nothing.
    if (EstDonne(FComposNom)) {
        const TypeReponseDiplome d =
            TrouverOuCreerDiplome(Contexte(), FComposNom->Genre(), FComposNom->Diplome(),
                                  EstDonne(FComposCode) ? FComposCode->Diplome() : QString(),
                                  FComposNom->Partition(), FComposNom->Partie(), EstDonne(FComposCode) ? FComposCode->Partie() : QString());
        // No number with a successful status means nothing was found or created, and gets the
        // general text; a failed status brings its own reason.
        if (d.Numero == 0) {
            const QString raison = d.Statut ? LoadResString(GenresGroupes_RS_ComposanteIntrouvable).arg(FComposNom->Val())
                                            : d.Statut.Message();
            return RefuserLigne(CodeImportGroupeRefuse, raison, ANumeroLigne, AHandlerErreur);
        }
        composante = d.Numero;
        // Goes from the promotion down and stops at the first level created. For "<6A><Groupes>G1"
        // with 6A known and the other two new, only the partition is counted.
        for (const TypeReponseRecherche* niveau : {&d.Promotion, &d.Partition, &d.Partie})
            if (niveau->Cree) {
                CompterCreation(niveau->CleRapport, true);
                composanteCreee = true;
                break;
            }
    }

    // 3. The group.
    const TStatutOu<TGroupeTrouve> trouve = TrouverGroupe();
    if (!trouve)
        return RefuserLigne(CodeImportGroupeRefuse, trouve.Message(), ANumeroLigne, AHandlerErreur);
    // The group comes after the component, so a line refused for its component has touched no
    // group.
    const uint32_t groupe = trouve.Valeur().Numero;
    const bool cree = trouve.Valeur().Cree;
    if (cree)
        AjouterCreationEntite(cles_rapport::Groupe, true);

    // 4. and 5. Its identifier and record; 6. a group that existed and changed is counted.
    const TStatutOu<bool> mis = MettreAJour(groupe);
    // Run for a group just created too: the creation received only a name and a code, so the
    // identifier and the entered head-count are stored here.
    if (!mis)
        return RefuserLigne(CodeImportGroupeRefuse, LoadResString(GenresGroupes_RS_ModificationRefusee).arg(mis.Message()),
                            ANumeroLigne, AHandlerErreur);
    const bool modifie = mis.Valeur();
    // A group created by this line is already counted as a creation, and is not counted again as a
    // change.
    if (!cree && modifie)
        AjouterModificationEntite(cles_rapport::Groupe, true);

    // 7. The component linked, counted as a change of the group when nothing else was.
    if (composante != 0) {
        const TypeReponseRecherche lien = TrouverOuCreerRelationRessources(Contexte(), groupe, composante);
        if (lien.Numero == 0)
            return RefuserLigne(CodeImportGroupeRefuse,
                                LoadResString(GenresGroupes_RS_ModificationRefusee)
                                    .arg(lien.Statut ? MsgEchecSansRaison() : lien.Statut.Message()),
                                ANumeroLigne, AHandlerErreur);
        // Counts a line once at most for its group: a new link adds a change only when the group
        // existed, kept its record and no level of the component was created. Linking an existing
        // TD to an unchanged group counts one change; the same line read again finds the link and
        // counts none.
        if (lien.Cree && !cree && !composanteCreee && !modifie)
            AjouterModificationEntite(cles_rapport::Groupe, true);
    }
    return true;
}

TStatutOu<TImportGroupe::TGroupeTrouve> TImportGroupe::TrouverGroupe()
{
    const QString identifiant = Valeur(FId);
    const QString nom = Valeur(FNom);
    const QString code = Valeur(FCode);
    const auto parNom = [&]() -> TStatutOu<TGroupeTrouve> {
        // The code goes with the name into the search as well as into a creation.
        const TypeReponseRecherche g = TrouverOuCreerRegroupement(Contexte(), nom, code);
        if (g.Numero == 0)
            return TStatut::Echec(g.Statut ? LoadResString(GenresGroupes_RS_GroupeIntrouvable).arg(nom) : g.Statut.Message());
        return TGroupeTrouve{g.Numero, g.Cree};
    };
    // ValiderTuple let the line through, so without an identifier the name is known to be filled.
    if (identifiant.isEmpty())
        return parNom();
    TypeRessource r;
    const uint32_t n = TrouverRegroupementParIdentifiant(Base(), identifiant, &r);
    if (n == 0) {
        // An unknown identifier is no refusal when a name is given: the group is found or created
        // by name, and MettreAJour then gives it the identifier if it has none.
        if (!nom.isEmpty())
            return parNom();
        // With an identifier alone there is no name to create a group under.
        return TStatut::Echec(LoadResString(GenresGroupes_RS_GroupeIntrouvable).arg(identifiant));
    }
    // The identifier names a group whose name and code both differ from the line's.
    if (!nom.isEmpty() && nom != r.Nom && code != r.Code)
        return TStatut::Echec(LoadResString(GenresGroupes_RS_GroupeIntrouvable).arg(identifiant));
    // One match between name and code is enough. A group "G1" of code "A" named by its identifier
    // on a line "G2", "A" is accepted, and MettreAJour then renames it "G2".
    return TGroupeTrouve{n, false};
}

TStatutOu<bool> TImportGroupe::MettreAJour(uint32_t AGroupe)
{
    TBaseXiOV& base = Base();
    const TListeProxiesServicesInvocables* services = base.ListeProxies();
    TypeRessource r;
    // The record is read afresh, so the comparisons below see the group as stored, including one
    // created a moment ago.
    if (!base.XiRessource()->TryGet(AGroupe, r))
        return TStatut::Echec(MsgEchecSansRaison());
    bool modifie = false;
    const QString nouvelId = Valeur(FNewId);
    const QString ident = Valeur(FId);
    // "NEW_ID" replaces any identifier, while "ID_EXT" only fills an empty one. A group stored
    // with "U1" and found by name on a line whose "ID_EXT" is "U2" keeps "U1" unless "NEW_ID" is
    // given.
    if ((!nouvelId.isEmpty() && nouvelId != r.Identifiant) || (!ident.isEmpty() && r.Identifiant.isEmpty())) {
        const QString valeur = nouvelId.isEmpty() ? ident : nouvelId;
        modifie = true;
        if (const TStatut s = Appeler([&] { DonnerServiceRessource(services)->ModifierIdentifiant(AGroupe, valeur); }); !s)
            return s;
        // Kept in step with the base, because the whole record may be sent to Modifier below and
        // would otherwise carry the former identifier.
        r.Identifiant = valeur;
    }
    const bool avecCode = EstDonne(FCode), avecNom = EstDonne(FNom), avecEffectif = EstDonne(FEffectif);
    // The record is sent only when a given value differs. A negative head-count is taken as 0
    // before the conversion to unsigned: -5 over a stored 0 is no change.
    if ((avecCode && Valeur(FCode) != r.Code) || (avecNom && Valeur(FNom) != r.Nom) ||
        (avecEffectif && uint32_t(std::max(0, FEffectif->Val())) != r.EffectifSaisi)) {
        // Once one value differs, all the given ones are copied and stored in a single call; the
        // others keep what was read.
        if (avecCode)
            r.Code = Valeur(FCode);
        if (avecNom)
            r.Nom = Valeur(FNom);
        if (avecEffectif)
            r.EffectifSaisi = uint32_t(std::max(0, FEffectif->Val()));
        if (const TStatut s = Appeler([&] { DonnerServiceRessource(services)->Modifier(AGroupe, r); }); !s)
            return s;
        return true;
    }
    // True here when the identifier alone changed.
    return modifie;
}

} // namespace orv
