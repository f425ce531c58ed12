/*
 * Turns the edition of a cell in the users list into a change in the users file. Editer picks a
 * handler from the column name; the handler finds the user of the row, refuses or takes the new
 * value, hands it on to be stored, then has the rows rebuilt by Actualiser. Creation takes two
 * editions: the login typed on the creation row waits in FLoginUtilisateurSaisi, and the user is
 * created once the name is validated. AContinuer says whether edition may move on, and
 * ListeUtilisateursSurContinuerEdition works out where to.
 */
#include "app/administration/FicheListeUtilisateurs.h"

#include "app/administration/Messages.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "data/acces/ServicesOV.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ClientServiceUtilisateur.h"

// The in-place editing of the users list's cells: who may change what, the service called, and
// the cell the edition goes on to.

namespace orv {

namespace {

// Each limit is handed to the in-place editor of its column; the handlers below do not measure the
// text again.
constexpr int32_t LongueurMaxLogin = 32;
constexpr int32_t LongueurMaxNomUtilisateur = 32;
constexpr int32_t LongueurMaxMotDePasse = 12;
constexpr int32_t LongueurMaxEmail = 80;

} // namespace

// Columns are told apart by name, not by position, so their order on screen does not matter here.
// A column without a handler, such as ColLDAP, ends in the last branch and changes nothing.
void TFicheListeUtilisateurs::Editer(const QString& AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                     bool& AContinuer)
{
    if (AColonne == ColLogin)
        EditerLogin(ACol, ARow, ATouche, AContinuer);
    else if (AColonne == ColNom)
        EditerNom(ACol, ARow, ATouche, AContinuer);
    else if (AColonne == ColMotDePasse)
        EditerMotDePasse(ACol, ARow, ATouche, AContinuer);
    else if (AColonne == ColEmail)
        EditerEmail(ACol, ARow, ATouche, AContinuer);
    else {
        // The two marks switch on a click; nothing follows them.
        AContinuer = false;
        // Nobody stands behind the creation row yet, so there is no mark to switch.
        if (EstLigneCreation(ARow))
            return;
        if (AColonne == ColAdministrateur)
            BasculerAdministrateur(ARow);
        else if (AColonne == ColVerrou)
            BasculerVerrou(ARow);
    }
}

// The user of a row that is not the creation row, unless he is the supervisor, whose login and
// name stay as they are: then AMessageRefus is shown with his name, and false.
bool TFicheListeUtilisateurs::UtilisateurModifiableDeRow(int32_t ARow, const QString& AMessageRefus, uint32_t& ANumero,
                                                        TypeUtilisateur& AUtilisateur)
{
    // A row that shows nobody is refused without a message; only the supervisor's row explains
    // itself.
    if (!UtilisateurDeRow(ARow, ANumero, AUtilisateur))
        return false;
    if (EstSuperviseur(ANumero, AUtilisateur)) {
        listeutilisateurs::AlerterPourUtilisateur(AMessageRefus, AUtilisateur.NomUtilisateur);
        return false;
    }
    return true;
}

void TFicheListeUtilisateurs::EditerLogin(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    // Set first, so that each early return below stops the edition on this cell.
    AContinuer = false;
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    const bool creation = EstLigneCreation(ARow);
    uint32_t numero = 0;
    TypeUtilisateur u;
    // The creation row skips this test and keeps numero at 0, since it has no user to look up.
    if (!creation && !UtilisateurModifiableDeRow(ARow, Txt_(u"ListeUtilisateursEcrAdminModifCodeUtilImpossible"), numero, u))
        return;
    QString texte = creation ? QString() : u.LoginUtilisateur.EnChaine();
    // Noted before the editor runs, because texte then receives what was typed.
    const bool videAvant = creation || texte.isEmpty();
    const bool valide =
        SaisirTexteDansCellule(ListeInterne(), ACol, ARow, LongueurMaxLogin, true, true, nullptr, ATouche, texte);
    if (!valide)
        return;
    TypeLoginCrypte login;
    login.Affecter(texte);
    const uint32_t existant = base->FXiUtilisateur->NumeroDeLogin(login);
    // A user may validate his own login unchanged: user 7 finds 7 and passes, while finding 9 is
    // refused. On the creation row a login that is found at all is a duplicate.
    if (existant != 0 && (creation || existant != numero)) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursEcrAdminLoginDejaExistant"));
        return;
    }
    AContinuer = listeutilisateurs::FinSaisiePermetSuite(valide, videAvant, ATouche);
    // Nothing is written to the users file for a new user yet: EditerNom needs this login when it
    // creates him.
    if (creation)
        FLoginUtilisateurSaisi = login;
    else
        (void)ModifierLoginUtilisateur(base, numero, texte);
    Actualiser();
}

// On the creation row the validated name completes the login kept by EditerLogin and creates a
// standard user; on another row it renames the user shown.
void TFicheListeUtilisateurs::EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    AContinuer = false;
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    const bool creation = EstLigneCreation(ARow);
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!creation && !UtilisateurModifiableDeRow(ARow, Txt_(u"ListeUtilisateursEcrAdminModifNomUtilImpossible"), numero, u))
        return;
    QString texte = creation ? QString() : u.NomUtilisateur;
    const bool videAvant = creation || texte.isEmpty();
    const bool valide = SaisirTexteDansCellule(ListeInterne(), ACol, ARow, LongueurMaxNomUtilisateur, !creation, true,
                                               nullptr, ATouche, texte);
    if (!valide)
        return;
    AContinuer = listeutilisateurs::FinSaisiePermetSuite(valide, videAvant, ATouche);
    if (creation) {
        // Stays 0 when there is no service, when Creer throws or when it gives no number, so one
        // test below covers all three.
        uint32_t cree = 0;
        try {
            if (IPtr<IServiceUtilisateur> service = DonnerServiceUtilisateur(base->ListeProxies()))
                service->Creer(texte, FLoginUtilisateurSaisi, TypeGenreUtilisateur::GU_Standard, cree);
        } catch (const std::exception&) {
            // Creer may have written a number before it threw.
            cree = 0;
        }
        // Emptied after a success and a failure alike, so that the next creation does not inherit
        // this login.
        FLoginUtilisateurSaisi.Affecter(QString());
        // A new user is not a potential administrator.
        if (cree != 0)
            (void)ModifierAdminPotentielUtilisateur(base, cree, false);
        else
            listeutilisateurs::Alerter(administration::MsgNomDejaUtilise());
    } else if (!ModifierNomUtilisateur(base, numero, texte)) {
        listeutilisateurs::Alerter(administration::MsgNomDejaUtilise());
    }
    Actualiser();
}

// The order of the refusals decides the message: the supervisor's own row is answered first,
// whoever administers, then the lack of supervisor mode, then an administrator still in charge of
// a server.
void TFicheListeUtilisateurs::BasculerAdministrateur(int32_t ARow)
{
    TBaseXiUtilisateursOV* base = Base();
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!base || !UtilisateurDeRow(ARow, numero, u))
        return;
    if (EstSuperviseur(numero, u)) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursEcrAdminLeZIREstToujoursAdministrateurs"));
        return;
    }
    if (!FAdministrationDuZIR) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursEcrAdminSeulZIRPeutAffecterAdminPotentiel"));
        return;
    }
    // Checked only when the mark is about to be removed; giving it to a user needs no look at his
    // assignments.
    if (u.AdminPotentiel && base->FXiAffectationUtilisateur &&
        base->FXiAffectationUtilisateur->UtilisateurEstAdministrateurDAuMoinsUnServeur(numero)) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur"),
                                 Txt_(u"ListeUtilisateursModificationImpossible"));
        return;
    }
    (void)ModifierAdminPotentielUtilisateur(base, numero, !u.AdminPotentiel);
    // The result of the call above is dropped: the rebuilt row shows the mark as the users file
    // holds it.
    Actualiser();
}

// Unlike the login and the name, the supervisor's own password can be changed here, provided he is
// the one administering.
void TFicheListeUtilisateurs::EditerMotDePasse(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                               bool& AContinuer)
{
    AContinuer = false;
    TBaseXiUtilisateursOV* base = Base();
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!base || EstLigneCreation(ARow) || !UtilisateurDeRow(ARow, numero, u))
        return;
    // Outside supervisor mode no password changes at all; testing the row's user only chooses
    // between the two messages.
    if (!FAdministrationDuZIR) {
        if (EstSuperviseur(numero, u))
            listeutilisateurs::AlerterPourUtilisateur(Txt_(u"ListeUtilisateursEcrAdminModifMotPasseImpossible"), u.NomUtilisateur);
        else
            listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursEcrAdminSeulZIRPeutModifierMotDePasse"));
        return;
    }
    QString texte = u.MotDePasse.EnChaine();
    const bool videAvant = texte.isEmpty();
    const bool valide =
        SaisirMotDePasseDansCellule(ListeInterne(), ACol, ARow, LongueurMaxMotDePasse, false, nullptr, ATouche, texte);
    if (!valide)
        return;
    AContinuer = listeutilisateurs::FinSaisiePermetSuite(valide, videAvant, ATouche);
    // The supervisor sets it whether or not the user may change his own.
    (void)ModifierMotDePasseUtilisateur(base, numero, texte, true);
    Actualiser();
}

// FAdministrationDuZIR is not consulted: any administrator may switch this mark, except on the
// supervisor's row.
void TFicheListeUtilisateurs::BasculerVerrou(int32_t ARow)
{
    TBaseXiUtilisateursOV* base = Base();
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!base || !UtilisateurDeRow(ARow, numero, u))
        return;
    if (EstSuperviseur(numero, u)) {
        listeutilisateurs::AlerterPourUtilisateur(Txt_(u"ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible"), u.NomUtilisateur);
        return;
    }
    (void)ModifierMDPModifiableUtilisateur(base, numero, !u.MDPModifiable);
    Actualiser();
}

// The supervisor's row is not set apart here, so his e-mail is edited like the others.
void TFicheListeUtilisateurs::EditerEmail(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    AContinuer = false;
    TBaseXiUtilisateursOV* base = Base();
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!base || EstLigneCreation(ARow) || !UtilisateurDeRow(ARow, numero, u))
        return;
    QString texte = u.Email;
    const bool videAvant = texte.isEmpty();
    const bool valide =
        SaisirTexteDansCellule(ListeInterne(), ACol, ARow, LongueurMaxEmail, true, false, nullptr, ATouche, texte);
    if (!valide)
        return;
    AContinuer = listeutilisateurs::FinSaisiePermetSuite(valide, videAvant, ATouche);
    // Blanks and control characters at both ends are dropped.
    int debut = 0;
    // For "  abc " (6 characters) debut stops at 2 and fin at 5, so mid(2, 3) gives "abc". With
    // blanks alone debut reaches fin, the second loop does not run and an empty e-mail is sent.
    // Comparing debut with fin keeps at() inside the text.
    int fin = int(texte.size());
    while (debut < fin && texte.at(debut).unicode() <= 32)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 32)
        --fin;
    try {
        if (IPtr<IServiceUtilisateur> service = DonnerServiceUtilisateur(base->ListeProxies()))
            service->ModifierEmail(numero, texte.mid(debut, fin - debut));
    } catch (const std::exception&) {
        // Refused: the list shows the unchanged address.
    }
    Actualiser();
}

// Gives the move as an offset from ACellule, not as a row number. The creation row keeps the
// list's default move, which lets the login lead on to the name when the list is in creation mode.
void TFicheListeUtilisateurs::ListeUtilisateursSurContinuerEdition(TOzMStringList* AListe, const TListCoord& ACellule,
                                                                   TypeToucheDeValidation ATouche, TListCoord& AOffset)
{
    if (EstLigneCreation(ACellule.Y) && (AListe->ModeState & AvecCreation)) {
        AListe->ContinuerEditionParDefaut(ACellule, ATouche, AOffset);
        return;
    }
    AOffset = {0, 0};
    const QString colonne = AListe->NomColonne(AListe->NumeroColonneAffichee(ACellule.X + 1));
    const int32_t derniere = AListe->RowCount() - 1;
    // After a login, a name or a password, the next row of the column that lacks one.
    if (colonne == ColLogin || colonne == ColNom || colonne == ColMotDePasse) {
        for (int32_t r = ACellule.Y + 1; r <= derniere; ++r) {
            uint32_t numero = 0;
            TypeUtilisateur u;
            // A row without a user is passed over rather than taken for one that lacks a value.
            if (!UtilisateurDeRow(r, numero, u))
                continue;
            const QString valeur = colonne == ColLogin ? u.LoginUtilisateur.EnChaine()
                                   : colonne == ColNom ? u.NomUtilisateur
                                                       : u.MotDePasse.EnChaine();
            if (valeur.isEmpty()) {
                // From row 2, with rows 3 and 4 filled and row 5 empty, the offset is 3.
                AOffset.Y = r - ACellule.Y;
                return;
            }
        }
    }
    // No row left to fill, or a column that is not searched: the offset points one row past the
    // last. With 6 rows and the cell in row 2, derniere is 5 and the offset 4, which leads to row
    // 6.
    AOffset.Y = derniere + 1 - ACellule.Y;
}

} // namespace orv
