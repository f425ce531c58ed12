/*
 * Builds the tree of check boxes in which a user chooses what a printed course shows, or how a
 * planning's title names its resource, and carries the choices between that tree and the rendering
 * options. Each caption added gets an ident, its position in FLabelsTree, kept in one FAff field;
 * -1 there means the content was not added. Calls go in order: add the contents, deploy the tree,
 * fill it from the options, then read it back. Tables of member pointers tie each ident to the
 * option it governs, so filling and reading follow the same pairs. A separate function writes the
 * title itself from the options.
 */
#include "printing/communs/ImpChoixRenduClient.h"

#include "printing/communs/Messages.h"
#include "printing/communs/OptionsImprimablePlanning.h"

#include "controls/composants/OrdresNodeTreeControl.h"
#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/LibellesLongs.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <functional>
#include <utility>

namespace orv {

namespace {

using TypeNoeud = TypeControlNoeud;
using TypeCt = TypeContenu;
using ParamAff = TypeParametreAffichage;

// The set holds member n in bit n: for the set 5, members 0 and 2 are in and member 1 is not.
bool Contient(uint8_t AEnsemble, uint8_t AMembre)
{
    return (AEnsemble >> AMembre) & 1u;
}

// The casts bring the result back to a byte, since the operators work on int. From the set 5,
// adding member 1 gives 7 and removing member 0 gives 4.
void Mettre(uint8_t& AEnsemble, uint8_t AMembre, bool AValeur)
{
    AEnsemble = AValeur ? uint8_t(AEnsemble | (1u << AMembre)) : uint8_t(AEnsemble & ~(1u << AMembre));
}

// A content whose writing is chosen among code, name (or label) and long label; the grouping
// has no long label.
struct TContenuRessource
{
    // Also handed to the tree as the element of the top node, beside the rendering's order of
    // contents.
    TypeCt Contenu;
    // Pointers to members, not values: the idents belong to one client and are known only once its
    // captions are added, while these tables are constant and shared by all clients.
    int32_t TImpChoixRenduClient::*Haut;
    int32_t TImpChoixRenduClient::*Code;
    int32_t TImpChoixRenduClient::*Nom;
    int32_t TImpChoixRenduClient::*LibLong;
    // The top box drives this entry's active state; the boxes under it drive the bits of the byte
    // that Rendu points to. The two are independent, so switching a content off does not erase how
    // it is written.
    TypeRenduInfoCours TRenduCoursOV::*Info;
    uint8_t TRenduCoursOV::*Rendu;
};

using ChoixClient = TImpChoixRenduClient;
using RenduOV = TRenduCoursOV;

const TContenuRessource ContenuMatiere{TypeCt::impContenuMatiere,
                                       &ChoixClient::FAffMatiere,
                                       &ChoixClient::FAffMatiereCode,
                                       &ChoixClient::FAffMatiereLibelle,
                                       &ChoixClient::FAffMatiereLibLong,
                                       &RenduOV::Matiere,
                                       &RenduOV::RenduMatiere};
// The null long label must be tested before use wherever a table entry is walked, because applying
// a null member pointer is undefined behaviour.
const TContenuRessource ContenuRegroupement{TypeCt::impContenuRegroupement,
                                            &ChoixClient::FAffRegroupement,
                                            &ChoixClient::FAffRegroupementCode,
                                            &ChoixClient::FAffRegroupementNom,
                                            nullptr,
                                            &RenduOV::Regroupement,
                                            &RenduOV::RenduGroupe};
const TContenuRessource ContenuDiplome{
    TypeCt::impContenuDiplome,    &ChoixClient::FAffDiplome,        &ChoixClient::FAffDiplomeCode,
    &ChoixClient::FAffDiplomeNom, &ChoixClient::FAffDiplomeLibLong, &RenduOV::Diplome,
    &RenduOV::RenduDiplome};
const TContenuRessource ContenuTD{TypeCt::impContenuTD,    &ChoixClient::FAffTD,        &ChoixClient::FAffTDCode,
                                  &ChoixClient::FAffTDNom, &ChoixClient::FAffTDLibLong, &RenduOV::TD,
                                  &RenduOV::RenduTD};
const TContenuRessource ContenuOption{
    TypeCt::impContenuOption,     &ChoixClient::FAffOptions,        &ChoixClient::FAffOptionsCode,
    &ChoixClient::FAffOptionsNom, &ChoixClient::FAffOptionsLibLong, &RenduOV::Option,
    &RenduOV::RenduOption};
const TContenuRessource ContenuSalle{
    TypeCt::impContenuSalle,        &ChoixClient::FAffSalle, &ChoixClient::FAffSalleCode, &ChoixClient::FAffSalleNom,
    &ChoixClient::FAffSalleLibLong, &RenduOV::Salle,         &RenduOV::RenduSalle};

// Used for filling and reading the tree, where the order of contents does not matter. DeployerTree
// names the entries one by one instead, because the teacher stands between the subject and the
// groupings and the initial ticks differ.
const TContenuRessource* const ContenusRessources[]
    = {&ContenuMatiere, &ContenuRegroupement, &ContenuDiplome, &ContenuTD, &ContenuOption, &ContenuSalle};

// A content without choice of writing.
struct TContenuSimple
{
    // These contents have a single box, so no rendering byte goes with them: the active state is
    // all there is to choose.
    TypeCt Contenu;
    int32_t TImpChoixRenduClient::*Haut;
    TypeRenduInfoCours TRenduCoursOV::*Info;
};

// In the order of the tree, after the resources.
const TContenuSimple ContenusSimples[] = {
    {TypeCt::impContenuSite, &ChoixClient::FAffSite, &RenduOV::Site},
    {TypeCt::impContenuDuree, &ChoixClient::FAffDuree, &RenduOV::Duree},
    {TypeCt::impContenuDureePonderee, &ChoixClient::FAffDureePonderee, &RenduOV::DureePonderee},
    {TypeCt::impContenuPonderation, &ChoixClient::FAffPond, &RenduOV::Ponderation},
    {TypeCt::impContenuTypologie, &ChoixClient::FAffTypologie, &RenduOV::Typologie},
    {TypeCt::impContenuMemo, &ChoixClient::FAffMemo, &RenduOV::Memo},
    {TypeCt::impContenuEffectif, &ChoixClient::FAffEffectif, &RenduOV::Effectif},
    {TypeCt::impContenuDateSeance, &ChoixClient::FAffDateSeance, &RenduOV::DateSeance},
    {TypeCt::impContenuNumeroSeance, &ChoixClient::FAffNumeroSeance, &RenduOV::NumeroSeance},
};

// The teacher's items and their members of the rendering.
struct TElementProf
{
    int32_t TImpChoixRenduClient::*Ident;
    TypeEltRenduProf Element;
};
// Serves the reading of the tree alone; InitialiserTreeSelonRendu sets the same seven boxes by
// name, so a new teacher item has to be added in both places and in DeployerTree.
const TElementProf ElementsProf[] = {
    {&ChoixClient::FAffProfCode, impAffProfCode},
    {&ChoixClient::FAffProfCivilite, impAffProfCivilite},
    {&ChoixClient::FAffProfNom, impAffProfNom},
    {&ChoixClient::FAffProfNomMajuscule, impAffProfNomMajuscule},
    {&ChoixClient::FAffProfPrenom, impAffProfPrenom},
    {&ChoixClient::FAffProfPrenomComplet, impAffProfPrenomComplet},
    {&ChoixClient::FAffProfInitialePrenom, impAffProfInitialePrenom},
};

QString TexteCle(const char16_t* ACle)
{
    return Txt_(ACle);
}

} // namespace

// A null tree is accepted: captions can still be added, the methods that deploy or fill do
// nothing, and every box reads as unticked.
TImpChoixRenduClient::TImpChoixRenduClient(TSXSkinTreeControl* AVclTreeControl) : FVclTree(AVclTreeControl)
{
}

// The ident is the caption's position: the first caption added gets 0, the tenth gets 9. Idents
// therefore stay valid only while the captions before them keep their places.
int32_t TImpChoixRenduClient::Ajouter(const QString& ACaption)
{
    FLabelsTree << ACaption;
    return int32_t(FLabelsTree.size()) - 1;
}

// The argument is a set with bit n for content n. The order of these calls decides the idents, not
// the order on screen, which DeployerTree sets: the session date is added first here yet is shown
// among the last contents.
void TImpChoixRenduClient::AjouterListe(TypeContenus AListeContenus)
{
    const auto avec = [AListeContenus](TypeCt AContenu) { return ((AListeContenus >> uint32_t(AContenu)) & 1u) != 0; };
    if (avec(TypeCt::impContenuDateSeance))
        AjouterContenuDateSeance();
    if (avec(TypeCt::impContenuNumeroSeance))
        AjouterContenuNumeroSeance();
    if (avec(TypeCt::impContenuMatiere))
        AjouterContenuMatiere();
    if (avec(TypeCt::impContenuEnseignant))
        AjouterContenuEnseignant();
    if (avec(TypeCt::impContenuRegroupement))
        AjouterContenuRegroupement();
    if (avec(TypeCt::impContenuDiplome))
        AjouterContenuDiplome();
    if (avec(TypeCt::impContenuTD))
        AjouterContenuTD();
    if (avec(TypeCt::impContenuOption))
        AjouterContenuOption();
    if (avec(TypeCt::impContenuSalle))
        AjouterContenuSalle();
    if (avec(TypeCt::impContenuSite))
        AjouterContenuSite();
    if (avec(TypeCt::impContenuTypologie))
        AjouterContenuTypologie();
    if (avec(TypeCt::impContenuPonderation))
        AjouterContenuPonderation();
    if (avec(TypeCt::impContenuMemo))
        AjouterContenuMemo();
    if (avec(TypeCt::impContenuEffectif))
        AjouterContenuEffectif();
    if (avec(TypeCt::impContenuDuree))
        AjouterContenuDuree();
    if (avec(TypeCt::impContenuDureePonderee))
        AjouterContenuDureePonderee();
}

void TImpChoixRenduClient::AjouterContenuMatiere()
{
    // A second call must not add the captions again: it would move the idents to the new ones and
    // leave the old captions in the list with no field pointing to them. The other contents are
    // guarded in the same way.
    if (FAffMatiere != -1)
        return;
    // Added after the session date and number, which took 0 and 1, the subject gets 2 and its
    // code, label and long label get 3, 4 and 5.
    FAffMatiere = Ajouter(TexteCle(u"SupConstMatière2"));
    FAffMatiereCode = Ajouter(TexteCle(u"SupConstCode"));
    FAffMatiereLibelle = Ajouter(TexteCle(u"SupConstLibelle"));
    FAffMatiereLibLong = Ajouter(TexteCle(u"SupConstLibellé_long3"));
}

void TImpChoixRenduClient::AjouterContenuEnseignant(const QString& ACaption)
{
    if (FAffProf != -1)
        return;
    // An empty caption asks for the dictionary's usual one; a caller can pass its own wording, as
    // for diplomas and rooms.
    FAffProf = Ajouter(ACaption.isEmpty() ? TexteCle(u"SupConstEnseignants1") : ACaption);
    FAffProfCode = Ajouter(TexteCle(u"SupConstCode"));
    FAffProfCivilite = Ajouter(TexteCle(u"SupConstCivilité2"));
    FAffProfNom = Ajouter(TexteCle(u"SupImpChoixRenduNomProfesseur"));
    FAffProfNomMajuscule = Ajouter(TexteCle(u"SupImpChoixRenduEnMajuscule"));
    FAffProfPrenom = Ajouter(TexteCle(u"SupConstPrénom2"));
    FAffProfPrenomComplet = Ajouter(TexteCle(u"SupImpChoixRenduPrenomComplet"));
    FAffProfInitialePrenom = Ajouter(TexteCle(u"SupImpChoixRenduInitialePrenom"));
}

namespace {

// A top caption and code, name and long label captions.
void AjouterRessource(int32_t& AHaut, int32_t& ACode, int32_t& ANom, int32_t& ALibLong, const QString& ACaption,
                      const std::function<int32_t(const QString&)>& AAjouter)
{
    // The four idents are written through references to the caller's fields, and the top one is
    // what marks the content as added. AAjouter is bound to the calling object, so the captions
    // land in that object's list.
    AHaut = AAjouter(ACaption);
    ACode = AAjouter(TexteCle(u"SupConstCode"));
    ANom = AAjouter(TexteCle(u"SupConstNom"));
    ALibLong = AAjouter(TexteCle(u"SupConstLibellé_long3"));
}

} // namespace

void TImpChoixRenduClient::AjouterContenuDiplome(const QString& ACaption)
{
    if (FAffDiplome != -1)
        return;
    AjouterRessource(FAffDiplome, FAffDiplomeCode, FAffDiplomeNom, FAffDiplomeLibLong,
                     ACaption.isEmpty() ? TexteCle(u"SupConstDiplomes2") : ACaption,
                     [this](const QString& A) { return Ajouter(A); });
}

void TImpChoixRenduClient::AjouterContenuTD()
{
    if (FAffTD != -1)
        return;
    AjouterRessource(FAffTD, FAffTDCode, FAffTDNom, FAffTDLibLong, TexteCle(u"SupConstTd2"),
                     [this](const QString& A) { return Ajouter(A); });
}

void TImpChoixRenduClient::AjouterContenuOption()
{
    if (FAffOptions != -1)
        return;
    AjouterRessource(FAffOptions, FAffOptionsCode, FAffOptionsNom, FAffOptionsLibLong, TexteCle(u"SupConstOptions1"),
                     [this](const QString& A) { return Ajouter(A); });
}

void TImpChoixRenduClient::AjouterContenuSalle(const QString& ACaption)
{
    if (FAffSalle != -1)
        return;
    AjouterRessource(FAffSalle, FAffSalleCode, FAffSalleNom, FAffSalleLibLong,
                     ACaption.isEmpty() ? TexteCle(u"SupConstSalles1") : ACaption,
                     [this](const QString& A) { return Ajouter(A); });
}

void TImpChoixRenduClient::AjouterContenuRegroupement()
{
    if (FAffRegroupement != -1)
        return;
    // Groupings get no long label caption, which is why their table entry holds a null pointer for
    // it.
    FAffRegroupement = Ajouter(TexteCle(u"SupConstRegroupements1"));
    FAffRegroupementCode = Ajouter(TexteCle(u"SupConstCode"));
    FAffRegroupementNom = Ajouter(TexteCle(u"SupConstNom"));
}

void TImpChoixRenduClient::AjouterContenuSite()
{
    if (FAffSite == -1)
        FAffSite = Ajouter(TexteCle(u"SupConstSites"));
}

void TImpChoixRenduClient::AjouterContenuPonderation()
{
    if (FAffPond == -1)
        FAffPond = Ajouter(TexteCle(u"SupConstPondération2"));
}

void TImpChoixRenduClient::AjouterContenuTypologie()
{
    if (FAffTypologie == -1)
        FAffTypologie = Ajouter(TexteCle(u"SupConstType1"));
}

void TImpChoixRenduClient::AjouterContenuMemo()
{
    if (FAffMemo == -1)
        FAffMemo = Ajouter(TexteCle(u"SupConstMemo1"));
}

void TImpChoixRenduClient::AjouterContenuDateSeance()
{
    if (FAffDateSeance == -1)
        FAffDateSeance = Ajouter(TexteCle(u"EcrImpressionEmploiDateSeance"));
}

void TImpChoixRenduClient::AjouterContenuNumeroSeance()
{
    if (FAffNumeroSeance == -1)
        FAffNumeroSeance = Ajouter(LoadResString(ChoixRendu_RS_NumeroSeance));
}

void TImpChoixRenduClient::AjouterContenuEffectif()
{
    if (FAffEffectif == -1)
        FAffEffectif = Ajouter(LoadResString(ChoixRendu_RS_Effectif));
}

void TImpChoixRenduClient::AjouterContenuDuree()
{
    if (FAffDuree == -1)
        FAffDuree = Ajouter(LoadResString(ChoixRendu_RS_Duree));
}

void TImpChoixRenduClient::AjouterContenuDureePonderee()
{
    if (FAffDureePonderee == -1)
        FAffDureePonderee = Ajouter(LoadResString(ChoixRendu_RS_DureePonderee));
}

void TImpChoixRenduClient::RetirerContenuDateSeance()
{
    const int32_t position = FAffDateSeance;
    // From here on the content counts as absent: the tree leaves it out, no ident matches it when
    // reading, and it can be added again.
    FAffDateSeance = -1;
    if (position > 0 && position < FLabelsTree.size())
        FLabelsTree.removeAt(position);
}

// ---- the course tree

namespace {

// The caption is fetched by ident, and QStringList::value gives an empty text instead of failing
// when the ident is out of range. Passing the ident to the node is what lets the tick be set and
// read by ident afterwards. Nodes below the top keep the defaults, no order and element -1, so
// only top contents carry an element of the order.
TNoeudArbre* Noeud(TSXSkinTreeControl& AArbre, const QStringList& ALabels, TNoeudArbre* APere, int32_t AIdent,
                   TypeNoeud AGenre, bool ACheck, TOrdresNodeTreeControl* AOrdres = nullptr, int32_t AElement = -1)
{
    return AArbre.AjouterElement(APere, AGenre, ACheck, ALabels.value(AIdent), AIdent, AOrdres, AElement, true);
}

} // namespace

// Sets the boxes to fixed starting ticks, not to those of ARendCours, from which only the order of
// contents is taken. InitialiserTreeSelonRendu has to follow for the tree to show an existing
// rendering.
void TImpChoixRenduClient::DeployerTree(TRenduCoursOV& ARendCours)
{
    if (!FVclTree)
        return;
    TSXSkinTreeControl& a = *FVclTree;
    // Without this, a second deployment would add a second set of nodes bearing the same idents.
    a.EffaceTout();
    // The top nodes receive the address of the rendering's own order, not a copy, which is why the
    // parameter is not const.
    TOrdresNodeTreeControl* ordres = &ARendCours.OrdreContenu;
    const auto haut = [&](int32_t AIdent, TypeCt AContenu, bool ACheck) {
        return Noeud(a, FLabelsTree, nullptr, AIdent, TypeNoeud::cCaseCocher, ACheck, ordres, int32_t(AContenu));
    };
    const auto ressource = [&](const TContenuRessource& AC, bool ACheck) {
        if (this->*AC.Haut == -1)
            return;
        TNoeudArbre* h = haut(this->*AC.Haut, AC.Contenu, ACheck);
        // Code, name and long label are linked boxes, unlike the plain top box. The name starts
        // ticked, so the group opens with one writing chosen.
        Noeud(a, FLabelsTree, h, this->*AC.Code, TypeNoeud::cCaseCocherLier, false);
        Noeud(a, FLabelsTree, h, this->*AC.Nom, TypeNoeud::cCaseCocherLier, true);
        if (AC.LibLong)
            Noeud(a, FLabelsTree, h, this->*AC.LibLong, TypeNoeud::cCaseCocherLier, false);
    };
    ressource(ContenuMatiere, true);
    if (FAffProf != -1) {
        TNoeudArbre* h = haut(FAffProf, TypeCt::impContenuEnseignant, true);
        Noeud(a, FLabelsTree, h, FAffProfCode, TypeNoeud::cCaseCocherLier, false);
        // The civility is a plain box because it adds to the name or the code and does not replace
        // either; only these two are linked.
        Noeud(a, FLabelsTree, h, FAffProfCivilite, TypeNoeud::cCaseCocher, false);
        TNoeudArbre* nom = Noeud(a, FLabelsTree, h, FAffProfNom, TypeNoeud::cCaseCocherLier, true);
        Noeud(a, FLabelsTree, nom, FAffProfNomMajuscule, TypeNoeud::cCaseCocher, false);
        TNoeudArbre* prenom = Noeud(a, FLabelsTree, h, FAffProfPrenom, TypeNoeud::cCaseCocher, false);
        // The full first name and its initial exclude each other, hence radio buttons under the
        // first name, with the full form chosen at the start.
        Noeud(a, FLabelsTree, prenom, FAffProfPrenomComplet, TypeNoeud::cRadioBouton, true);
        Noeud(a, FLabelsTree, prenom, FAffProfInitialePrenom, TypeNoeud::cRadioBouton, false);
    }
    ressource(ContenuRegroupement, false);
    ressource(ContenuDiplome, true);
    ressource(ContenuTD, false);
    ressource(ContenuOption, false);
    ressource(ContenuSalle, true);
    // These contents start unticked, and those not added are skipped, so the tree holds no node
    // with ident -1.
    for (const TContenuSimple& c : ContenusSimples)
        if (this->*c.Haut != -1)
            haut(this->*c.Haut, c.Contenu, false);
}

// Expects the tree to be deployed already, since the boxes are found by ident. Contents that were
// not added are passed over, whatever the rendering says of them.
void TImpChoixRenduClient::InitialiserTreeSelonRendu(const TRenduCoursOV& ARenduCours)
{
    if (!FVclTree)
        return;
    TSXSkinTreeControl& a = *FVclTree;
    for (const TContenuRessource* c : ContenusRessources) {
        if (this->*c->Haut == -1)
            continue;
        // The arrow binds tighter than the member-pointer operator, which binds looser than the
        // dot; the inner parentheses are needed to reach Actif.
        a.SetCheckParIdent(this->*c->Haut, (ARenduCours.*c->Info).Actif);
        const uint8_t rendu = ARenduCours.*c->Rendu;
        // The long label first: a linked box unticked alone would tick another in its place.
        if (c->LibLong)
            a.SetCheckParIdent(this->*c->LibLong, Contient(rendu, impAffLibLong));
        // From the starting state, where the name is ticked, a rendering with the code alone goes
        // through long label off, code on, name off, so one linked box is ticked at each step.
        // With the long label alone, it is ticked before the name is cleared.
        a.SetCheckParIdent(this->*c->Code, Contient(rendu, impAffCode));
        a.SetCheckParIdent(this->*c->Nom, Contient(rendu, impAffLibelle));
    }
    if (FAffProf != -1) {
        a.SetCheckParIdent(FAffProf, ARenduCours.Enseignant.Actif);
        const uint8_t rendu = ARenduCours.RenduProf;
        // Name and code are linked, so the name comes first: when the rendering has the name
        // alone, it is ticked before the code is cleared.
        a.SetCheckParIdent(FAffProfNom, Contient(rendu, impAffProfNom));
        a.SetCheckParIdent(FAffProfCode, Contient(rendu, impAffProfCode));
        a.SetCheckParIdent(FAffProfCivilite, Contient(rendu, impAffProfCivilite));
        a.SetCheckParIdent(FAffProfNomMajuscule, Contient(rendu, impAffProfNomMajuscule));
        a.SetCheckParIdent(FAffProfPrenom, Contient(rendu, impAffProfPrenom));
        a.SetCheckParIdent(FAffProfPrenomComplet, Contient(rendu, impAffProfPrenomComplet));
        a.SetCheckParIdent(FAffProfInitialePrenom, Contient(rendu, impAffProfInitialePrenom));
    }
    for (const TContenuSimple& c : ContenusSimples)
        if (this->*c.Haut != -1)
            a.SetCheckParIdent(this->*c.Haut, (ARenduCours.*c.Info).Actif);
}

// A box counts when it is ticked and, if AAvecValidite is set, when the tree also reports it
// valid. The tree is tested first, so a client without one answers false for every ident.
bool TImpChoixRenduClient::Choisi(int32_t AIdent, bool AAvecValidite) const
{
    return FVclTree && FVclTree->GetCheckParIdent(AIdent) && (!AAvecValidite || FVclTree->GetValideParIdent(AIdent));
}

// Walks the idents in order and writes each one, ticked or not, so an unticked box clears its
// option. Options of contents that were not added match no ident and keep their value in
// ARenduCours.
void TImpChoixRenduClient::InitialiserRendu(TRenduCoursOV& ARenduCours, bool AAvecValidite) const
{
    for (int32_t id = 0; id < NombreElements(); ++id)
        InitialiseUneInfoDansRendu(id, Choisi(id, AAvecValidite), ARenduCours);
}

// A box that is ticked but not valid is written as off here, whereas
// InitialiserRenduSelonTreeCheck keeps the tick as it stands.
void TImpChoixRenduClient::InitialiserRenduSelonTree(TRenduCoursOV& ARenduCours) const
{
    InitialiserRendu(ARenduCours, true);
}

void TImpChoixRenduClient::InitialiserRenduSelonTreeCheck(TRenduCoursOV& ARenduCours) const
{
    InitialiserRendu(ARenduCours, false);
}

void TImpChoixRenduClient::InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursOV& ARenduCours) const
{
    // A negative ident has to stop here: -1 would equal the field of the first content not added
    // and change an option the tree does not show.
    if (AInfo < 0)
        return;
    // An ident belongs to one field at most in a course tree, so the first match writes its option
    // and returns; the final else moves on to the next content.
    for (const TContenuRessource* c : ContenusRessources) {
        if (AInfo == this->*c->Haut)
            (ARenduCours.*c->Info).SetActif(AVal);
        else if (AInfo == this->*c->Code)
            Mettre(ARenduCours.*c->Rendu, impAffCode, AVal);
        else if (AInfo == this->*c->Nom)
            Mettre(ARenduCours.*c->Rendu, impAffLibelle, AVal);
        else if (c->LibLong && AInfo == this->*c->LibLong)
            Mettre(ARenduCours.*c->Rendu, impAffLibLong, AVal);
        else
            continue;
        return;
    }
    if (AInfo == FAffProf) {
        ARenduCours.Enseignant.SetActif(AVal);
        return;
    }
    for (const TElementProf& e : ElementsProf)
        if (AInfo == this->*e.Ident) {
            // The teacher's items go through the rendering's own setter instead of Mettre, which
            // the other resources use.
            ARenduCours.MettreRenduProf(e.Element, AVal);
            return;
        }
    // An ident that matches nothing here either leaves the rendering unchanged.
    for (const TContenuSimple& c : ContenusSimples)
        if (AInfo == this->*c.Haut) {
            (ARenduCours.*c.Info).SetActif(AVal);
            return;
        }
}

// ---- the title tree

int TImpChoixRenduClient::GenreTitre() const
{
    // The answers follow the values of TypeGenreRessourcePlanning, 0 teacher, 1 diploma, 2 room,
    // with -1 for none. The first genre found wins, so a client holding both a teacher and a room
    // is treated as a teacher's title; a title client is meant to hold one genre.
    if (FAffProf != -1)
        return 0;
    if (FAffDiplome != -1)
        return 1;
    if (FAffSalle != -1)
        return 2;
    return -1;
}

void TImpChoixRenduClient::AjouterContenuRessourceTitre(TypeGenreRessourcePlanning AGenreRess)
{
    switch (AGenreRess) {
    case TypeGenreRessourcePlanning::grpEnseignant:
        if (FAffProf != -1)
            return;
        FAffProfCode = Ajouter(TexteCle(u"SupConstCode"));
        FAffProfCivilite = Ajouter(TexteCle(u"SupConstCivilité2"));
        FAffProfNom = Ajouter(TexteCle(u"SupConstNomProf"));
        FAffProfNomMajuscule = Ajouter(TexteCle(u"SupImpChoixRenduEnMajuscule"));
        FAffProfPrenom = Ajouter(TexteCle(u"SupConstPrénom2"));
        FAffProfPrenomComplet = Ajouter(TexteCle(u"SupImpChoixRenduPrenomComplet"));
        FAffProfInitialePrenom = Ajouter(TexteCle(u"SupImpChoixRenduInitialePrenom"));
        // A title has no top box, so this field only marks the teacher as added, for the guard
        // above and for GenreTitre, and shares the name's ident. It is set last, once that ident
        // exists. Diplomas and rooms do the same with their names.
        FAffProf = FAffProfNom;
        return;
    case TypeGenreRessourcePlanning::grpDiplome:
        if (FAffDiplome != -1)
            return;
        FAffDiplomeCode = Ajouter(TexteCle(u"SupConstCode"));
        FAffDiplomeNom = Ajouter(TexteCle(u"SupConstNom"));
        FAffDiplomeLibLong = Ajouter(TexteCle(u"SupConstLibellé_long3"));
        FAffDiplome = FAffDiplomeNom;
        return;
    case TypeGenreRessourcePlanning::grpSalle:
        if (FAffSalle != -1)
            return;
        FAffSalleCode = Ajouter(TexteCle(u"SupConstCode"));
        FAffSalleNom = Ajouter(TexteCle(u"SupConstNom"));
        FAffSalleLibLong = Ajouter(TexteCle(u"SupConstLibellé_long3"));
        FAffSalle = FAffSalleNom;
        return;
    }
}

void TImpChoixRenduClient::DeployerTreeTitre()
{
    if (!FVclTree)
        return;
    TSXSkinTreeControl& a = *FVclTree;
    a.EffaceTout();
    switch (GenreTitre()) {
    case 0: {
        // Title boxes are plain, not linked: code and name can be ticked together, and all of them
        // can be cleared. The rule that something must name the resource is therefore kept when
        // the tree is filled and when it is read.
        Noeud(a, FLabelsTree, nullptr, FAffProfCode, TypeNoeud::cCaseCocher, false);
        Noeud(a, FLabelsTree, nullptr, FAffProfCivilite, TypeNoeud::cCaseCocher, false);
        TNoeudArbre* nom = Noeud(a, FLabelsTree, nullptr, FAffProfNom, TypeNoeud::cCaseCocher, true);
        Noeud(a, FLabelsTree, nom, FAffProfNomMajuscule, TypeNoeud::cCaseCocher, false);
        TNoeudArbre* prenom = Noeud(a, FLabelsTree, nullptr, FAffProfPrenom, TypeNoeud::cCaseCocher, false);
        Noeud(a, FLabelsTree, prenom, FAffProfPrenomComplet, TypeNoeud::cRadioBouton, true);
        Noeud(a, FLabelsTree, prenom, FAffProfInitialePrenom, TypeNoeud::cRadioBouton, false);
        return;
    }
    case 1:
        Noeud(a, FLabelsTree, nullptr, FAffDiplomeCode, TypeNoeud::cCaseCocher, false);
        Noeud(a, FLabelsTree, nullptr, FAffDiplomeNom, TypeNoeud::cCaseCocher, true);
        Noeud(a, FLabelsTree, nullptr, FAffDiplomeLibLong, TypeNoeud::cCaseCocher, false);
        return;
    case 2:
        Noeud(a, FLabelsTree, nullptr, FAffSalleCode, TypeNoeud::cCaseCocher, false);
        Noeud(a, FLabelsTree, nullptr, FAffSalleNom, TypeNoeud::cCaseCocher, true);
        Noeud(a, FLabelsTree, nullptr, FAffSalleLibLong, TypeNoeud::cCaseCocher, false);
        return;
    default: return;
    }
}

void TImpChoixRenduClient::InitialiserTreeSelonRenduTitre(TypeOptionsTitreRessourcePlanning ARenduTitre)
{
    if (!FVclTree)
        return;
    TSXSkinTreeControl& a = *FVclTree;
    TypeOptionsTitreRessourcePlanning t = ARenduTitre;
    // The lambda holds t by reference, so the name added below by the fallback is seen by the
    // ticks that follow.
    const auto avec = [&t](TypeOptionTitreRessourcePlanning AMembre) { return ContientTitre(t, AMembre); };
    const int genre = GenreTitre();
    if (genre == 0) {
        // A teacher is identified by code or name; civility or first name are not enough. The set
        // 8, civility alone, becomes 10 with the name's bit added, and both boxes are ticked. The
        // caller's set is not changed, as it was passed by value.
        if (!avec(impRessCode) && !avec(impRessNom))
            t = AvecTitre(t, impRessNom);
        a.SetCheckParIdent(FAffProfCode, avec(impRessCode));
        a.SetCheckParIdent(FAffProfCivilite, avec(impRessCiv));
        a.SetCheckParIdent(FAffProfNom, avec(impRessNom));
        a.SetCheckParIdent(FAffProfNomMajuscule, avec(impRessNomMajuscule));
        a.SetCheckParIdent(FAffProfPrenom, avec(impRessPrenom));
        // No bit stands for the full first name: it is the chosen form when the first name is in
        // the set and the initial is not.
        a.SetCheckParIdent(FAffProfPrenomComplet, avec(impRessPrenom) && !avec(impRessInitialePrenom));
        a.SetCheckParIdent(FAffProfInitialePrenom, avec(impRessInitialePrenom));
    } else if (genre == 1 || genre == 2) {
        // For a diploma or a room the long label is enough as well: the set 4 stays as it is,
        // while the set 0 becomes 2, the name alone.
        if (!avec(impRessCode) && !avec(impRessNom) && !avec(impRessLibLong))
            t = AvecTitre(t, impRessNom);
        a.SetCheckParIdent(genre == 1 ? FAffDiplomeCode : FAffSalleCode, avec(impRessCode));
        a.SetCheckParIdent(genre == 1 ? FAffDiplomeNom : FAffSalleNom, avec(impRessNom));
        a.SetCheckParIdent(genre == 1 ? FAffDiplomeLibLong : FAffSalleLibLong, avec(impRessLibLong));
    }
}

void TImpChoixRenduClient::InitialiseUneInfoDansRenduTitre(int32_t AInfo, bool AVal,
                                                           TypeOptionsTitreRessourcePlanning& ARenduTitre) const
{
    if (AInfo < 0)
        return;
    // Built on each call because the idents are this object's. Entries of genres not added hold -1
    // and cannot match, AInfo being at least 0 here. The full first name has no entry, since it is
    // told by the absence of the initial.
    const std::pair<int32_t, TypeOptionTitreRessourcePlanning> membres[] = {
        {FAffProfCode, impRessCode},
        {FAffProfCivilite, impRessCiv},
        {FAffProfNom, impRessNom},
        {FAffProfNomMajuscule, impRessNomMajuscule},
        {FAffProfPrenom, impRessPrenom},
        {FAffProfInitialePrenom, impRessInitialePrenom},
        {FAffDiplomeCode, impRessCode},
        {FAffDiplomeNom, impRessNom},
        {FAffDiplomeLibLong, impRessLibLong},
        {FAffSalleCode, impRessCode},
        {FAffSalleNom, impRessNom},
        {FAffSalleLibLong, impRessLibLong},
    };
    for (const auto& [ident, membre] : membres)
        if (ident == AInfo) {
            ARenduTitre = AvecTitre(ARenduTitre, membre, AVal);
            return;
        }
}

TypeOptionsTitreRessourcePlanning TImpChoixRenduClient::InitialiserRenduSelonTreeTitre()
{
    // Starting from the empty set, only boxes that are both ticked and valid end up in the result.
    TypeOptionsTitreRessourcePlanning t = 0;
    for (int32_t id = 0; id < NombreElements(); ++id)
        InitialiseUneInfoDansRenduTitre(id, Choisi(id, true), t);
    const int genre = GenreTitre();
    // With no genre added there is no name to fall back on, so the set is returned as read.
    if (genre < 0)
        return t;
    // Something must name the resource: the name is ticked again. The rule is applied once every
    // node is read, so that a long label chosen alone (read last) still names a diploma or a room.
    const bool identifie = ContientTitre(t, impRessCode) || ContientTitre(t, impRessNom)
                           || (genre != 0 && ContientTitre(t, impRessLibLong));
    // Civility alone gives 8, which names no teacher, so the result is 10. The name's box is
    // ticked as well, so the tree shows what is returned: reading the title can change the tree.
    if (!identifie) {
        t = AvecTitre(t, impRessNom);
        if (FVclTree)
            FVclTree->SetCheckParIdent(genre == 0 ? FAffProfNom : genre == 1 ? FAffDiplomeNom : FAffSalleNom, true);
    }
    return t;
}

// Makes the title text of one resource from the options of its genre. The chosen members are
// turned into display parameters, and the request object of that genre writes the text with the
// separator between its pieces.
QString TImpChoixRenduClient::StrRessourceTitre(TBaseXiOV& ABase, uint32_t ANumero,
                                                const TOptionsImprimablePlanning& AOptions)
{
    TypeRessource r;
    // Number 0, a base without a resource table and a number not found all give an empty title.
    if (ANumero == 0 || !ABase.XiRessource() || !ABase.XiRessource()->TryGet(ANumero, r))
        return {};
    const QString separateur = QStringLiteral(" - ");
    // A code made of spaces counts as no code, so it cannot stand as the only thing naming the
    // resource.
    const bool sansCode = r.Code.trimmed().isEmpty();
    TypeParametresAffichage e;
    switch (r.Genre) {
    case TypeGenreRessource::Professeur: {
        // The position given to GetRessourceTitre is the genre's value in
        // TypeGenreRessourcePlanning: 0 here, then 1 for diplomas and 2 for rooms.
        const TypeOptionsTitreRessourcePlanning t = AOptions.GetRessourceTitre(0);
        if (ContientTitre(t, impRessCode))
            e.Inclure(ParamAff::PAI_Code);
        if (ContientTitre(t, impRessCiv))
            e.Inclure(ParamAff::PAI_Civilite);
        // The name is written even when not asked for if the teacher has no code: with the code
        // alone chosen and left blank, the parameters are code and name. Capitals are requested
        // only together with the name, as they apply to it.
        if (ContientTitre(t, impRessNom) || sansCode) {
            e.Inclure(ParamAff::PAI_Nom);
            if (ContientTitre(t, impRessNomMajuscule))
                e.Inclure(ParamAff::PAI_EnMajuscule);
        }
        if (ContientTitre(t, impRessPrenom))
            e.Inclure(ParamAff::PAI_Prenom);
        if (ContientTitre(t, impRessInitialePrenom))
            e.Inclure(ParamAff::PAI_InitialeDuPrenom);
        return ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(ANumero, e, separateur);
    }
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        const TypeOptionsTitreRessourcePlanning t = AOptions.GetRessourceTitre(1);
        const QString libelleLong = DonnerLibelleLongClasse(ABase, ANumero).trimmed();
        if (ContientTitre(t, impRessCode)) {
            // Each choice is passed in two forms, one for the TD part or option and one for the
            // diploma, because the three genres of this case share the same options and the same
            // request.
            e.Inclure(ParamAff::PAI_CodeTDOpt);
            e.Inclure(ParamAff::PAI_CodeDiplome);
        }
        if (ContientTitre(t, impRessLibLong)) {
            e.Inclure(ParamAff::PAI_LibelleLongTDOpt);
            e.Inclure(ParamAff::PAI_LibelleLongDiplome);
        }
        // The name comes in unasked only when both the code and the long label are blank; one of
        // them being filled is enough to leave the choice as it is.
        if (ContientTitre(t, impRessNom) || (sansCode && libelleLong.isEmpty())) {
            e.Inclure(ParamAff::PAI_NomTDOpt);
            e.Inclure(ParamAff::PAI_NomDiplome);
        }
        return ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumero, e, separateur);
    }
    case TypeGenreRessource::Salle: {
        const TypeOptionsTitreRessourcePlanning t = AOptions.GetRessourceTitre(2);
        const QString libelleLong = DonnerLibelleLongSalle(ABase, ANumero).trimmed();
        // A room has no parent to name, so one parameter for each choice is enough, unlike the
        // pairs used for diplomas.
        if (ContientTitre(t, impRessCode))
            e.Inclure(ParamAff::PAI_Code);
        if (ContientTitre(t, impRessLibLong))
            e.Inclure(ParamAff::PAI_LibelleLong);
        if (ContientTitre(t, impRessNom) || (sansCode && libelleLong.isEmpty()))
            e.Inclure(ParamAff::PAI_Nom);
        return ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(ANumero, e, separateur);
    }
    // Groupings have no place among the planning title genres, so there is no title set to read
    // for them and the text is empty.
    case TypeGenreRessource::Groupe: return {};
    }
    return {};
}

} // namespace orv
