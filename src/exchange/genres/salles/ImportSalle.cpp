/*
 * Applies import lines to the rooms of a base. For each line, ValiderTuple checks the key, finds
 * or creates the room and passes it to Mettre, which compares the line with the stored record and
 * sends differences to the services. Mettre answers whether the room changed or why it failed, and
 * ValiderTuple turns that into a report count or a refused line. The current correspondence is
 * kept in FCorrespondance, which EstDonne and Mettre read, so it must be set before either is
 * used. Families are tallied by their own field and reported in ValiderEtTransfererImport.
 */
#include "exchange/genres/salles/ImportSalle.h"

#include "business/services/ServicesRessources.h"
#include "data/acces/ServiceRessource.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportBoolean.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportSalle.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/salles/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/champs/ChampImportProprietaireOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSalles.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportSalle, TImportOV)

namespace {

// Success, or the failure with the reason of what the service raised.
template <class F>
TStatut Appeler(F&& AAppel)
{
    // The service calls made through here give no status of their own: returning normally counts
    // as success, and the message passed first serves when a failure carries no reason.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

} // namespace

TImportSalle::TImportSalle() = default;

TImportSalle::~TImportSalle() = default;

// Dereferences the owner field, so the fields must have been declared before this is called.
void TImportSalle::SetUtilisateurs(IUtilisateursImportOV* AUtilisateurs) { FProprio->SetUtilisateurs(AUtilisateurs); }

void TImportSalle::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // The plain pointers are taken before ownership moves into the composite key, because the
    // local holders must not be used after std::move.
    Possede<TChampImportString> ident = Creer<TChampImportString>(QStringLiteral("ID_EXT"), false, 80);
    FIdent = ident.get();
    // This field type splits its text into a room part, Salle(), and a group part, Groupe(). CODE
    // uses it too, and Mettre relies on both parts.
    Possede<TChampImportSalle> nom = Creer<TChampImportSalle>(QStringLiteral("NOM"), false, 30);
    FNom = nom.get();
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("CLE"), ListeChamps(std::move(ident), std::move(nom)), true));
    FNewId = AjouterChampType(Creer<TChampImportString>(QStringLiteral("NEW_ID"), false, 80));
    FCode = AjouterChampType(Creer<TChampImportSalle>(QStringLiteral("CODE"), false, 16));
    FLibLong = AjouterChampType(Creer<TChampImportString>(QStringLiteral("LIBLONG"), false, 73));
    FFamille = AjouterChampType(Creer<TChampImportFamillesOV>(QStringLiteral("FAMILLES"), false, TypeGenreFamilles::GF_Salles));
    FCapacite = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("CAPACITE"), false));
    FNombre = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("NOMBRE"), false));
    FNombre->SetValDefaut(1);
    FProprio = AjouterChampType(Creer<TChampImportProprietaireOV>(QStringLiteral("PROPRIO"), false, 32));
    FMailResp = AjouterChampType(Creer<TChampImportString>(QStringLiteral("EMAIL_RESP"), false, 60));
    FAvecResa = AjouterChampType(Creer<TChampImportBoolean>(QStringLiteral("AVECRESA"), false));
    // Declared before any base is known: the dialogs offer it only on a base with its sites on,
    // and a run over a base without sites reads it not.
    FSite = AjouterChampType(Creer<TChampImportString>(QStringLiteral("SITE"), false, 30));
}

void TImportSalle::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    const TParametresSite* sites = Base().ParametresSite();
    FSitesActifs = sites != nullptr && sites->SitesActifs();
    // emplace destroys the context of an earlier run, so the field must be given the new address
    // at once, before its own initialisation. The field keeps pointing into this member while
    // lines are read.
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

void TImportSalle::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    // The families field creates families as lines are applied, so its totals are complete only at
    // the end. A total of zero adds no entry to the report.
    if (FFamille->NbCreationFamille() > 0)
        AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille());
    if (FFamille->NbCreationSousFamille() > 0)
        AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille());
}

bool TImportSalle::EstDonne(const TChampImport* AChamp) const
{
    // A value counts as given when its column is mapped and its cell is filled. For the fields
    // tested this way, an empty cell therefore means "leave as it is", not "erase".
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

bool TImportSalle::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulated run accepts the line here, before its key is checked or any room is searched or
    // created.
    if (EnSimulation())
        return true;
    // Must precede the first EstDonne, which answers false while this is null.
    FCorrespondance = &ACorrespondance;
    const QString identifiant = EstDonne(FIdent) ? FIdent->Val().trimmed() : QString();
    const QString nom = EstDonne(FNom) ? FNom->Salle() : QString();
    // Either key is enough. A NOM holding just a group part gives an empty room name, so without
    // an ID_EXT such a line is refused.
    if (identifiant.isEmpty() && nom.isEmpty())
        return RefuserLigne(CodeImportSalleRefusee, LoadResString(GenresSalles_RS_SansCle), ANumeroLigne, AHandlerErreur);
    const QString code = EstDonne(FCode) ? FCode->Salle() : QString();
    const TypeReponseRecherche salle = TrouverOuCreerSalleParIdentifiant(Contexte(), nom, code, identifiant);
    // No room can mean two things: a search that went well but found nothing, reported with the
    // name or else the identifier, or a failure, reported with its own message.
    if (salle.Numero == 0) {
        const QString raison = salle.Statut ? LoadResString(GenresSalles_RS_SalleIntrouvable).arg(nom.isEmpty() ? identifiant : nom)
                                            : salle.Statut.Message();
        return RefuserLigne(CodeImportSalleRefusee, raison, ANumeroLigne, AHandlerErreur);
    }
    // Counted before the update, so a room that was created still appears in the report when
    // Mettre then refuses the line.
    if (salle.Cree)
        AjouterCreationEntite(cles_rapport::Salle, true);
    // A room number may come with a failed status. Mettre is then skipped and the status takes the
    // place of its result, so both failures share the refusal below.
    const TStatutOu<bool> modifie = salle.Statut ? Mettre(salle.Numero, salle.Cree) : TStatutOu<bool>(salle.Statut);
    if (!modifie)
        return RefuserLigne(CodeImportSalleRefusee, LoadResString(GenresSalles_RS_ModificationRefusee).arg(modifie.Message()),
                            ANumeroLigne, AHandlerErreur);
    // A new room whose values were also filled in counts as one creation and no modification.
    if (!salle.Cree && modifie.Valeur())
        AjouterModificationEntite(cles_rapport::Salle, true);
    return true;
}

TStatutOu<bool> TImportSalle::Mettre(uint32_t ASalle, bool ACree)
{
    bool modifie = false;
    TBaseXiOV& base = Base();
    const TListeProxiesServicesInvocables* services = base.ListeProxies();
    TypeRessource r;
    // r is a working copy: the steps below compare with it and change it, and step 5 stores it
    // whole.
    if (!base.XiRessource()->TryGet(ASalle, r))
        return TStatut::Echec(MsgEchecSansRaison());

    // 1. The UID: the new one, or the line's for a room that has none.
    const QString nouvelId = EstDonne(FNewId) ? FNewId->Val().trimmed() : QString();
    const QString ident = EstDonne(FIdent) ? FIdent->Val().trimmed() : QString();
    // NEW_ID replaces any identifier, whereas ID_EXT only fills a missing one. With "A" stored,
    // ID_EXT "B" alone changes nothing and NEW_ID "C" gives "C"; with none stored, ID_EXT "B"
    // gives "B".
    if ((!nouvelId.isEmpty() && nouvelId != r.Identifiant) || (!ident.isEmpty() && r.Identifiant.isEmpty())) {
        const QString valeur = nouvelId.isEmpty() ? ident : nouvelId;
        modifie = true;
        if (TStatut s = Appeler([&] { DonnerServiceRessource(services)->ModifierIdentifiant(ASalle, valeur); }); !s)
            return s;
        // Keeps the copy in step with what was just stored; otherwise step 5 would pass the old
        // identifier on to Modifier.
        r.Identifiant = valeur;
    }

    // 2. The record's own values the line gives.
    const bool avecNom = EstDonne(FNom) && !FNom->Salle().isEmpty();
    const bool avecCode = EstDonne(FCode) && !FCode->Salle().isEmpty();
    const bool avecCapacite = EstDonne(FCapacite);
    const bool avecNombre = EstDonne(FNombre);
    const bool avecMail = EstDonne(FMailResp);
    // Unlike the others, this one asks only whether the column is mapped, so an empty cell still
    // applies the value the field holds.
    const bool avecResa = FCorrespondance->ConcerneChamp(FAvecResa);
    // Comparing first keeps an identical line from calling the service: 40 seats given for a room
    // of 40 leaves modifie false, which lets an export be read back without changes.
    if ((avecCode && FCode->Salle() != r.Code) || (avecNom && FNom->Salle() != r.Nom) ||
        (avecCapacite && uint32_t(FCapacite->Val()) != r.EffectifSaisi) ||
        (avecNombre && uint32_t(FNombre->Val()) != r.NombreSalles) ||
        (avecMail && FMailResp->Val() != r.EmailResponsable) ||
        (avecResa && FAvecResa->Val() != r.AccessibleALAReservation)) {
        if (avecCode)
            r.Code = FCode->Salle();
        if (avecNom)
            r.Nom = FNom->Salle();
        // Negative input is stored as 0: -5 gives max(0, -5) = 0, where a bare conversion to
        // uint32_t would give 4294967291.
        if (avecCapacite)
            r.EffectifSaisi = uint32_t(std::max(0, FCapacite->Val()));
        if (avecNombre)
            r.NombreSalles = uint32_t(std::max(0, FNombre->Val()));
        if (avecMail)
            r.EmailResponsable = FMailResp->Val();
        if (avecResa)
            r.AccessibleALAReservation = FAvecResa->Val();
        modifie = true;
    }

    // 3. The owner, when the line names a user (a name no user bears leaves it).
    const uint32_t proprietaire = EstDonne(FProprio) ? FProprio->RefUser() : 0;
    // 0 stands for no user, so a line can change the owner but not remove it.
    if (proprietaire != 0 && proprietaire != r.Proprietaire) {
        r.Proprietaire = proprietaire;
        modifie = true;
    }

    // 4. The site, which a room of a group takes from its group.
    uint32_t site = 0;
    if (FSitesActifs && EstDonne(FSite)) {
        const TypeReponseRecherche s = TrouverOuCreerSite(Contexte(), FSite->Val());
        // Only a failure stops the line. Without a number but with a good status, site stays 0 and
        // the room keeps its own.
        if (s.Numero == 0 && !s.Statut)
            return s.Statut;
        CompterCreation(s.CleRapport, s.Cree);
        site = s.Numero;
        // Membership blocks the change on the room alone; site keeps its value because step 8
        // gives it to a group it creates.
        const bool dansGroupe = base.RequetesSalles()->NumeroGroupeDeSalles(ASalle) != 0;
        if (site != 0 && !dansGroupe && site != r.NumeroSite) {
            r.NumeroSite = site;
            modifie = true;
        }
    }

    // 5. The record stored.
    if (modifie) {
        // Owner, site and the other values reach the service in this single call, which is skipped
        // when nothing differed.
        if (TStatut s = Appeler([&] { DonnerServiceRessource(services)->Modifier(ASalle, r); }); !s)
            return s;
    }

    // 6. The long label, which alone counts no modification; a new room gets an empty one.
    const bool avecLibelle = EstDonne(FLibLong);
    if (avecLibelle || (ACree && base.XiLibelleSalle()->NumeroArticleDeSalleNumero(ASalle) == 0)) {
        const QString libelle = avecLibelle ? FLibLong->Val() : QString();
        // A given label equal to the stored one is not written again. An empty one for a new room
        // skips the comparison, as the test above has already found no label.
        if (!avecLibelle || base.XiLibelleSalle()->NomCompletDeSalleNumero(ASalle) != libelle) {
            uint32_t cree = 0;
            const TStatut s = Appeler([&] { DonnerServiceSalle(services)->AjouterLibelleSalle(ASalle, libelle, ACree, cree); });
            // A new room's empty label refused is left aside: the room simply keeps none.
            if (!s && avecLibelle)
                return s;
        }
    }

    // 7. The families.
    if (EstDonne(FFamille))
        FFamille->CreerEtAssocierFamilles(ASalle);

    // 8. The group, found or created, and the room linked to it.
    if (EstDonne(FNom) && !FNom->Groupe().isEmpty()) {
        // The group part of CODE completes the group's name; without it, an empty code is passed.
        const TypeReponseRecherche groupe =
            TrouverOuCreerGroupeDeSalles(Contexte(), FNom->Groupe(), EstDonne(FCode) ? FCode->Groupe() : QString());
        // A group neither found nor refused is no value: the answer tells the missing reason.
        if (groupe.Numero == 0)
            return groupe.Statut;
        // Only a group created by this line receives its site and owner; one that already existed
        // keeps its own.
        if (groupe.Cree) {
            CompterCreation(cles_rapport::GroupeSalle, true);
            TypeRessource g;
            if ((site != 0 || proprietaire != 0) && base.XiRessource()->TryGet(groupe.Numero, g)) {
                if (site != 0)
                    g.NumeroSite = site;
                if (proprietaire != 0)
                    g.Proprietaire = proprietaire;
                if (TStatut s = Appeler([&] { DonnerServiceRessource(services)->Modifier(groupe.Numero, g); }); !s)
                    return s;
            }
        }
        // Tested after the creation has been counted, so a group created with a failed status
        // still shows in the report.
        if (!groupe.Statut)
            return groupe.Statut;
        const TypeReponseRecherche lien = TrouverOuCreerRelationGroupeDeSalles(Contexte(), groupe.Numero, ASalle);
        // A missing link with a good status has no reason to give, so a general failure replaces
        // it; returning that status would not signal an error.
        if (lien.Numero == 0 || !lien.Statut)
            return lien.Statut ? TStatut::Echec(MsgEchecSansRaison()) : lien.Statut;
        // Joining a group counts as a modification, while a link that was already there does not.
        if (lien.Cree)
            modifie = true;
    }
    return modifie;
}

} // namespace orv
