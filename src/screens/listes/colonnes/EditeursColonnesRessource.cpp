// The edits of the common resource-list columns: one table of editors (conditions, then the
// input and the service call of each column) run by the common rules.

#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/colonnes/Messages.h"
#include "values/temps/CustomTime.h"

#include <array>

namespace orv {

namespace {

using E = TypeEditeurRessource;
using G = TypeGenreRessource;

// Which rows need a right (rule of the rights), as bits.
enum DroitsEditeur : uint8_t {
    // The bits are combined in TEditeur::Droits and tested one by one in Autoriser. A bit only
    // concerns rows of its own genre, so a row whose genre has no bit set passes without any right
    // being asked.
    SansDroit = 0,
    DroitParties = 1,     // TD parts and options: ModificationDeTD
    DroitPromotions = 2,  // promotions: ModificationDeDiplome
    DroitProfesseurs = 4, // teachers: ModificationDeProf
    DroitSalles = 8,      // rooms: ModificationDeSalle
    ProfesseursSeuls = 16 // any other row is refused
};

// When the group rule applies. It only has an effect in a list whose own genre is Groupe, where a
// row of another genre is then refused. Toujours holds on the creation row too, EnModification
// only on existing rows.
enum class RegleGroupe : uint8_t { Aucune, Toujours, EnModification };

// TD and Option share the DroitParties right and the special reading of the headcount, so both
// places ask here rather than testing the genre twice.
bool EstPartie(G AGenre)
{
    return AGenre == G::TD || AGenre == G::Option;
}

} // namespace

// The state of one edit, built by Editer and passed by reference through the checks, the input and
// the storing. Infos and Saisie refer to the caller's own objects, so what is written here reaches
// the caller at once, and the structure must not outlive the call.
struct TInfoColonneOVListeRessource::TEdition
{
    uint32_t Ressource = 0;
    TypeInfosEdition& Infos;
    TypeRessource& Saisie;
    QString NomColonne;
    // Taken once from AvecCreation when the edit starts. It lifts the protection and the rights,
    // and makes the name and first name go into the entered record instead of to the service.
    bool Creation = false;
    // The edit set ContinuerEdition itself: the input's end leaves it.
    bool ContinuerFixe = false;
};

// One line of the rules table, read by Autoriser. The fields are filled by position in EditeurDe,
// so adding or moving one here shifts the meaning of the table's entries.
struct TInfoColonneOVListeRessource::TEditeur
{
    TypeEditeurRessource Editeur;
    bool SurCreation = false;   // also edited on the creation row
    // Visibilite is the only entry that sets it. Autoriser then returns before the group rule, the
    // rights and the protection, so those fields have no effect on such an entry.
    bool EnConsultation = false; // also in consultation, and never protected
    // Asks ControleProtection on existing rows; the creation row is exempt.
    bool Protection = false;
    // Decides when the protection is tested, which matters because the test may show a message.
    // Set, it comes before the group rule; unset, it comes last, so the message appears only when
    // everything else would have let the edit through. Without Protection it changes nothing.
    bool ProtectionAvantGroupe = false;
    RegleGroupe Groupe = RegleGroupe::Aucune;
    uint8_t Droits = SansDroit;
    // ContinuerEdition set before the input: false (a dialog or a toggle), true.
    std::optional<bool> Continuer;
};

// Finds the rules of an editor by using the enumerator's value as an index. The entries must
// therefore follow the order of TypeEditeurRessource exactly: the Editeur field at the head of
// each one helps the reader but is not compared on lookup.
const TInfoColonneOVListeRessource::TEditeur& TInfoColonneOVListeRessource::EditeurDe(TypeEditeurRessource AEditeur)
{
    using R = RegleGroupe;
    // The size comes from ReceptionSMS, which must stay the last enumerator. An entry left out
    // would still compile, the end of the array being filled with defaults. As an example of
    // reading one, Nom is editable on the creation row, protected after the group rule, limited to
    // groups in modification, and subject to the TD and promotion rights. An empty last field
    // leaves ContinuerEdition as it was before the input.
    static const std::array<TEditeur, size_t(E::ReceptionSMS) + 1> KEditeurs{{
        {E::Code, false, false, true, true, R::EnModification, SansDroit, {}},
        {E::Nom, true, false, true, false, R::EnModification, DroitParties | DroitPromotions, {}},
        {E::EffectifSaisi, false, false, true, false, R::Toujours, DroitParties | DroitPromotions | DroitProfesseurs, {}},
        {E::Proprio, false, false, false, false, R::Aucune, SansDroit, false},
        {E::DroitsAcces, false, false, false, false, R::Aucune, SansDroit, {}},
        {E::Famille, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::Visibilite, false, true, false, false, R::Aucune, SansDroit, false},
        {E::MaxHeuresJour, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::MaxHeuresHebdo, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::LibelleLong, false, false, true, false, R::Aucune, DroitParties | DroitPromotions | DroitSalles, {}},
        {E::SiteSalle, false, false, true, false, R::Aucune, SansDroit, false},
        {E::NbSalles, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::EmailResponsableSalle, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::Calendrier, false, false, false, false, R::Aucune, SansDroit, {}},
        {E::TDHorsEnseignement, false, false, false, false, R::Aucune, SansDroit, false},
        {E::LiensEleveClasse, false, false, false, false, R::Aucune, SansDroit, false},
        {E::Prenom, true, false, false, false, R::Aucune, SansDroit, {}},
        {E::Civilite, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::MotDePasse, false, false, false, false, R::Aucune, SansDroit, {}},
        {E::IdentifiantConnexion, false, false, false, false, R::Aucune, SansDroit, {}},
        {E::Email, false, false, false, false, R::Aucune, SansDroit, {}},
        {E::CoursDeTx, false, false, false, false, R::Aucune, SansDroit, false},
        {E::Quotite, false, false, true, false, R::Aucune, SansDroit, {}},
        {E::Matieres, false, false, false, false, R::Aucune, SansDroit, false},
        {E::Publication, false, false, true, false, R::Aucune, SansDroit, false},
        {E::JoursParAnMaximum, false, false, false, false, R::Aucune, DroitProfesseurs | ProfesseursSeuls, true},
        {E::JoursParSemaineMaximum, false, false, false, false, R::Aucune, DroitProfesseurs | ProfesseursSeuls, true},
        {E::DemiJoursParSemaineMaximum, false, false, false, false, R::Aucune, DroitProfesseurs | ProfesseursSeuls, true},
        {E::Diplome, true, false, false, false, R::Aucune, SansDroit, false},
        {E::ReceptionSMS, false, false, false, false, R::Aucune, SansDroit, false},
    }};
    return KEditeurs[size_t(AEditeur)];
}

// The dialogs are optional callbacks: each one is tested before it is called, so a list may leave
// unset those it does not offer.
TInfoColonneOVListeRessource::TInfoColonneOVListeRessource(const QString& ANom, int32_t ALargeur,
                                                           IMondeColonnesRessource& AMonde,
                                                           IEnveloppesColonnesRessource& AEnveloppes,
                                                           TDialoguesColonnesRessource ADialogues,
                                                           TParametresColonnesRessource AParametres)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FMonde(AMonde), FEnveloppes(AEnveloppes),
      FDialogues(std::move(ADialogues)), FParametres(AParametres)
{
}

// Returns true only when the service has stored the headcount. Every refusal has already been told
// to the user here, so a caller must not show a second message.
bool ModifierEffectifAvecControle(IMondeColonnesRessource& AMonde, IEnveloppesColonnesRessource& AEnveloppes,
                                  uint32_t ARessource, uint32_t AEffectif)
{
    TypeRessource r;
    // A room belonging to a group may not fall below the group's capacity: with a capacity of 30,
    // 29 is refused and 30 goes on to the service. If the resource cannot be read, this check is
    // skipped and the service alone decides.
    if (AMonde.LireRessource(ARessource, r) && r.Genre == G::Salle && AMonde.EstSalleDeGroupe(ARessource) &&
        AEffectif < AMonde.CapaciteGroupeDeSalle(ARessource)) {
        AMonde.Message(colonnesressource::MsgCapaciteInferieureAuGroupe(),
                       colonnesressource::MsgTitreModificationImpossible());
        return false;
    }
    if (const TStatut s = AEnveloppes.ModifierEffectifSaisi(ARessource, AEffectif); !s) {
        AMonde.Message(s.Message(), colonnesressource::MsgTitreModificationImpossible());
        return false;
    }
    return true;
}

// Returns true when the edit may go on. It may show a message, so it has to be called at most once
// per edit.
bool TInfoColonneOVListeRessource::ControleProtection(TEdition& AEdition)
{
    if (!FMonde.RessourceProtegee(AEdition.Ressource))
        return true;
    // The sentence is assembled from translated pieces in a fixed order: the resource's name after
    // the first, its owner's name after the second. Outside direct editing the refusal is silent.
    if (FMonde.EnEditionDirecte())
        FMonde.Message(QStringList{Txt_(u"SupConstLaccès_à_la_salle6"), FMonde.NomRessource(AEdition.Ressource),
                                   Txt_(u"SupConstEst_protégé._seul_lutilisateur7"),
                                   FMonde.NomProprietaire(AEdition.Ressource), Txt_(u"SupConstPeut_léditer_!4")}
                           .join(QLatin1Char(' ')),
                       QString());
    return false;
}

// Applies the table's conditions in an order that matters: the continuation state, the creation
// row, consultation, early protection, the group rule, the rights, then late protection. A refusal
// stops before any input is opened.
bool TInfoColonneOVListeRessource::Autoriser(const TEditeur& AEditeur, TEdition& AEdition)
{
    // Done before any condition, so a refused row also leaves with this value. Only false is held
    // to the end: Proprio keeps false whatever happens, whereas JoursParAnMaximum starts at true
    // and Terminer may still turn it to false when the input is abandoned.
    if (AEditeur.Continuer) {
        AEdition.Infos.ContinuerEdition = *AEditeur.Continuer;
        AEdition.ContinuerFixe = !*AEditeur.Continuer;
    }
    // On the creation row only Nom, Prenom and Diplome pass this test.
    if (AEdition.Creation && !AEditeur.SurCreation)
        return false;
    if (AEditeur.EnConsultation)
        return true;
    const G genre = AEdition.Saisie.Genre;
    const bool groupe = AEditeur.Groupe == RegleGroupe::Toujours ||
                        (AEditeur.Groupe == RegleGroupe::EnModification && !AEdition.Creation);
    const bool protection = AEditeur.Protection && !AEdition.Creation;
    // Tested ahead of the group rule so that a protected row gives its message even where the
    // group rule would have refused it silently. Code is the entry that asks for this.
    if (AEditeur.ProtectionAvantGroupe && protection && !ControleProtection(AEdition))
        return false;
    // In a group list the groups' components are not edited.
    if (groupe && FMonde.GenreRessource() == G::Groupe && genre != G::Groupe)
        return false;
    // The rights concern the modification of an existing resource, so the creation row skips them,
    // including the restriction to teachers.
    if (!AEdition.Creation) {
        const uint8_t d = AEditeur.Droits;
        // Independent of the rights themselves: with DroitProfesseurs and ProfesseursSeuls
        // together (4 + 16 = 20), a room is refused here, and a teacher goes on to need
        // ModificationDeProf below.
        if ((d & ProfesseursSeuls) && genre != G::Professeur)
            return false;
        // Each pair of bit and genre is tested separately. For Nom, whose bits are 1 + 2 = 3, a TD
        // row needs ModificationDeTD and a Classe row ModificationDeDiplome, while a teacher
        // matches neither and passes.
        if (((d & DroitParties) && EstPartie(genre) && !FMonde.Droit(TypeDroitColonne::ModificationDeTD)) ||
            ((d & DroitPromotions) && genre == G::Classe && !FMonde.Droit(TypeDroitColonne::ModificationDeDiplome)) ||
            ((d & DroitProfesseurs) && genre == G::Professeur && !FMonde.Droit(TypeDroitColonne::ModificationDeProf)) ||
            ((d & DroitSalles) && genre == G::Salle && !FMonde.Droit(TypeDroitColonne::ModificationDeSalle)))
            return false;
    }
    // When the protection was already tested above, it is not asked again, which would risk a
    // second message. Otherwise this is the last condition, reached only once all the others have
    // passed.
    return AEditeur.ProtectionAvantGroupe || !protection || ControleProtection(AEdition);
}

// Must follow every cell input, validated or not: it is what stops the walk when the user
// abandons. When Autoriser has fixed ContinuerEdition to false, a completed input does not turn it
// back to true.
void TInfoColonneOVListeRessource::Terminer(TEdition& AEdition, const TSaisieCellule& ASaisie)
{
    if (!AEdition.ContinuerFixe)
        AEdition.Infos.ContinuerEdition = !ASaisie.Abandonnee;
}

// Used for the code, name and first name, which the service can refuse as duplicates. ACleMessage
// is a translation key, not a text to display; it is only looked up when the refusal is a
// duplicate.
void TInfoColonneOVListeRessource::Refus(TEdition& AEdition, const QString& ACleMessage, const TStatutRefus& ARefus)
{
    // Refused as held by another resource (the service says so): the column's own text alone, the
    // service's duplicate text would say it again; any other refusal (rights, protection...) by its
    // reason alone.
    FMonde.Message(ARefus.EstDoublon() ? Txt_(ACleMessage) : ARefus.Message(),
                   Txt_(u"SupConstCreationModificationImpossible"));
    // Without the right the edit ends there; otherwise the input stays on the cell.
    if (!ARefus.EstPourDroits())
        AEdition.Infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
}

// A configured length of zero or less counts as not set and gives way to the default: 8 gives 8, 0
// gives LongueurMotDePasseParDefaut.
int32_t TInfoColonneOVListeRessource::LongueurMotDePasseMinimum() const
{
    const int32_t l = FMonde.LongueurMotDePasseProfesseur();
    return l > 0 ? l : FParametres.LongueurMotDePasseParDefaut;
}

// The common path of every column: find the rules, leave at once in consultation, check the
// conditions, then open the input and store. ASaisie is the caller's record and is updated in
// place by some of the editors.
void TInfoColonneOVListeRessource::Editer(TypeEditeurRessource AEditeur, uint32_t ARessource, TypeInfosEdition& AEdition,
                                          TypeRessource& ASaisie, const QString& ANomColonne)
{
    const TEditeur& editeur = EditeurDe(AEditeur);
    // In consultation nothing is touched, not even the edit's state; the visible flag and the
    // preferred diplomas' dialog excepted.
    if (FMonde.Consultation() && !editeur.EnConsultation)
        return;
    TEdition e{ARessource, AEdition, ASaisie, ANomColonne, FMonde.AvecCreation()};
    if (!Autoriser(editeur, e))
        return;
    SaisirEtStocker(AEditeur, e);
}

// Runs the input of one editor, then its service call. The outcome is left in two fields:
// ContinuerEdition says whether the edit goes on, and ToucheFinale becomes tvRetour for an edit
// taken as done or tvAucune for one to be taken again. A case that returns early leaves
// ToucheFinale as the input set it. The conditions must already have been checked by Autoriser.
void TInfoColonneOVListeRessource::SaisirEtStocker(TypeEditeurRessource AEditeur, TEdition& AEdition)
{
    TypeInfosEdition& infos = AEdition.Infos;
    TypeRessource& saisie = AEdition.Saisie;
    const uint32_t r = AEdition.Ressource;
    // With false it does nothing: a failed storing does not reset ToucheFinale, so a case that
    // wants the input to stay must set tvAucune itself.
    const auto stocke = [&infos](bool AStocke) {
        if (AStocke)
            infos.ToucheFinale = TypeToucheDeValidation::tvRetour;
    };
    // A change the service may refuse: a refusal is told once, with its reason.
    const auto enregistre = [&](const TStatut& AStatut) {
        // Only the state of the edit is changed here. The entered record is not, so a case that
        // needs the new value in it, such as the calendar, assigns it itself after a success.
        stocke(ReussiSinonDire(AStatut, [&](const QString& AMessage) {
            FMonde.Message(AMessage, Txt_(u"SupRessourceModificationImpossible"));
        }));
    };
    // A text input, trimmed (or only its trailing blanks removed).
    const auto texte = [&](int32_t ALongueur, bool AObligatoire, bool AMotDePasse, QString& ATexte, bool AFinSeule = false) {
        const TSaisieCellule s = FMonde.SaisirTexteCellule(infos, ALongueur, AObligatoire, AMotDePasse, ATexte);
        // With AFinSeule, leading blanks are part of the text and are kept: "  Lab  " becomes "
        // Lab" rather than "Lab".
        if (AFinSeule) {
            while (!ATexte.isEmpty() && ATexte.back().isSpace())
                ATexte.chop(1);
        } else
            ATexte = ATexte.trimmed();
        // Called before the result is returned, so that callers which leave on a non-validated
        // input still get the right ContinuerEdition. The two flags are read separately:
        // Abandonnee governs the continuation, Validee the storing.
        Terminer(AEdition, s);
        return s.Validee;
    };
    // The whole-number counterpart of the text input. The bounds and the message are handed to the
    // input, and AValeur is both the value shown at opening and the value entered.
    const auto entier = [&](int32_t AMin, int32_t AMax, const QString& AMessage, int32_t& AValeur) {
        const TSaisieCellule s = FMonde.SaisirEntier(infos, AMin, AMax, AMessage, AValeur);
        Terminer(AEdition, s);
        return s.Validee;
    };
    // A choice of the selection dialog: cancelled stops the list, no row refuses.
    const auto choisir = [&](const QString& ATitre, const QStringList& ALignes) -> std::optional<int32_t> {
        const TChoixSelection choix = FMonde.Choisir(ATitre, ALignes, FParametres.LargeurColonneMaxHeures);
        // Cancelling is the user's wish to stop, so no further row is opened.
        if (!choix) {
            infos.ContinuerEdition = false;
            return std::nullopt;
        }
        // Callers use the result directly as an index, so anything outside the lines is turned
        // away here: with 5 lines, only 0 to 4 get through. An empty list can therefore never
        // yield a choice.
        if (*choix < 0 || *choix >= ALignes.size()) {
            infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
            return std::nullopt;
        }
        return *choix;
    };

    // There is no default branch, which lets a compiler that checks switches over enumerations
    // report an editor added without its case.
    switch (AEditeur) {
    case E::Code: {
        // The input works on a copy, so an abandoned edit leaves the record as it was.
        QString code = saisie.Code;
        if (!texte(FParametres.LongueurCode, false, false, code))
            return;
        const TStatutRefus s = FEnveloppes.ModifierCode(r, code);
        if (s) {
            saisie.Code = code;
            stocke(true);
            return;
        }
        FMonde.Bip();
        // After a refusal the record is read again, so that the cell shows the code really stored.
        // If the read fails, the record keeps the code it had.
        TypeRessource stockee;
        if (FMonde.LireRessource(r, stockee))
            saisie.Code = stockee.Code;
        Refus(AEdition, QStringLiteral("EcrRessoCodeDejaDansListe"), s);
        return;
    }
    case E::Nom: {
        // The creation row opens empty, whatever the record holds; an existing row opens on its
        // name.
        QString nom = AEdition.Creation ? QString() : saisie.Nom;
        if (!texte(FParametres.LongueurNom, true, false, nom))
            return;
        // The mandatory flag is given to the input, but the trimming comes after it: a name made
        // only of blanks is validated there and becomes empty here.
        if (nom.isEmpty()) {
            FMonde.Bip();
            infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
            return;
        }
        // On the creation row only the entered record takes the name.
        if (AEdition.Creation) {
            // The resource does not exist yet, so the service is not called, and a duplicate name
            // is not detected at this point.
            saisie.Nom = nom;
            stocke(true);
            return;
        }
        const TStatutRefus s = FEnveloppes.ModifierNom(r, nom);
        if (s) {
            saisie.Nom = nom;
            stocke(true);
            return;
        }
        FMonde.Bip();
        TypeRessource stockee;
        if (FMonde.LireRessource(r, stockee))
            saisie.Nom = stockee.Nom;
        Refus(AEdition, QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), s);
        return;
    }
    case E::EffectifSaisi: {
        int32_t effectif = int32_t(saisie.EffectifSaisi);
        TypeRessource stockee;
        // For parts shown as components, the edit opens on the headcount stored for the resource
        // itself rather than the one carried by the row's record. If the read fails, the record's
        // value is used.
        if (EstPartie(saisie.Genre) && FMonde.AffichageComposante() && FMonde.LireRessource(r, stockee))
            effectif = int32_t(stockee.EffectifSaisi);
        if (!entier(0, FParametres.EffectifMaximum, QString(), effectif))
            return;
        // The reason for a refusal has already been shown by the function, so only the key is
        // reset here and the record keeps its former headcount.
        if (ModifierEffectifAvecControle(FMonde, FEnveloppes, r, uint32_t(effectif))) {
            saisie.EffectifSaisi = uint32_t(effectif);
            stocke(true);
        } else
            infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
        return;
    }
    // The dialog receives no resource and returns nothing, so the edit is marked as done whatever
    // was chosen in it. ContinuerEdition stays false, as the table fixed it.
    case E::Proprio:
        if (FDialogues.ChoisirProprietaire)
            FDialogues.ChoisirProprietaire();
        stocke(true);
        return;
    case E::DroitsAcces: {
        // This value only remains when no dialog is set; otherwise the dialog's own answer
        // replaces it.
        infos.ContinuerEdition = !FMonde.EnEditionDirecte();
        if (FDialogues.EditerDroitsAcces)
            infos.ContinuerEdition = FDialogues.EditerDroitsAcces(r);
        stocke(true);
        return;
    }
    // A list without a family chooser behaves as if the choice had been cancelled.
    case E::Famille:
        // Validated, the walk goes on to the next row's chooser; cancelled, it stops there, as
        // the access rights and the selection choices do.
        if (FDialogues.ChoisirFamille && FDialogues.ChoisirFamille(r, infos))
            stocke(true);
        else
            infos.ContinuerEdition = false;
        return;
    case E::Visibilite:
        // The refresh is only run when the toggle reports success. Nothing is entered in the cell,
        // so ToucheFinale is left alone.
        if (FMonde.BasculerVisibilite(r))
            FMonde.ActualiserApresVisibilite();
        return;
    case E::MaxHeuresJour:
    case E::MaxHeuresHebdo: {
        // Both columns share this case: the daily maximum is chosen place by place, the weekly one
        // hour by hour.
        const bool journalier = AEditeur == E::MaxHeuresJour;
        // At least 1, because it divides just below.
        const uint32_t parHeure = std::max(FMonde.PlacesParHeure(), 1u);
        // The extra line is for zero. With 20 places a day, the daily list has 21 lines, 0 to 20.
        // With 100 places a week and 2 per hour, the weekly list has 100 / 2 + 1 = 51 lines, 0 to
        // 50 hours. The division drops an incomplete last hour.
        const uint32_t lignes = journalier ? FMonde.PlacesParJour() + 1 : FMonde.PlacesParSemaine() / parHeure + 1;
        QStringList textes;
        for (uint32_t k = 0; k < lignes; ++k)
            textes << FMonde.TexteDuree(journalier ? k : k * parHeure);
        const std::optional<int32_t> k = choisir(Txt_(journalier ? u"SupConstMhj3" : u"SupConstMhh3"), textes);
        if (!k)
            return;
        const uint32_t places = journalier ? uint32_t(*k) : uint32_t(*k) * parHeure;
        enregistre(journalier ? FEnveloppes.ModifierMaxHeuresJour(r, places) : FEnveloppes.ModifierMaxHeuresHebdo(r, places));
        return;
    }
    case E::LibelleLong: {
        // The label is read from FMonde, as it is not taken from the entered record. A room is
        // then stored through AjouterLibelleSalle, every other genre through AjouterLibelleClasse.
        QString libelle = FMonde.LibelleLong(r);
        if (!texte(FParametres.LongueurLibelleLong, false, false, libelle, true))
            return;
        // A refused label is told once, with its reason; the cell keeps the stored label.
        const TStatut s = saisie.Genre == G::Salle ? FEnveloppes.AjouterLibelleSalle(r, libelle)
                                                   : FEnveloppes.AjouterLibelleClasse(r, libelle);
        if (s) {
            stocke(true);
        } else {
            infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
            FMonde.Message(s.Message(), Txt_(u"SupConstCreationModificationImpossible"));
        }
        return;
    }
    case E::SiteSalle: {
        // For a room belonging to a group, the chooser is not opened and ContinuerEdition keeps
        // the false set by the table.
        if (FMonde.EstSalleDeGroupe(r))
            return;
        const std::vector<std::pair<uint32_t, QString>> sites = FMonde.Sites();
        // The first line is blank and stands for no site, which shifts all the sites down by one
        // line.
        QStringList textes{QString()};
        for (const auto& s : sites)
            textes << s.second;
        const TChoixSelection choix = FMonde.Choisir(QString(), textes, FParametres.LargeurColonneMaxHeures);
        // Set after the dialog and before the cancel test, so the walk goes on to the next row
        // even when this choice is cancelled. This is why the common choice helper, which stops on
        // a cancel, is not used here.
        infos.ContinuerEdition = true;
        if (!choix || *choix < 0 || *choix >= textes.size())
            return;
        enregistre(FEnveloppes.ModifierSite(r, *choix == 0 ? 0 : sites[size_t(*choix - 1)].first));
        return;
    }
    case E::NbSalles: {
        int32_t nombre = int32_t(saisie.NombreSalles);
        if (!entier(FParametres.NombreSallesMinimum, FParametres.NombreSallesMaximum, Txt_(u"EcrSalleValeurSaisieSupZero"),
                    nombre))
            return;
        // A refusal is told once, with its reason, and the cell keeps the stored count.
        if (const TStatut s = FEnveloppes.ModifierNombreSallesAvecControle(r, uint32_t(nombre)))
            saisie.NombreSalles = uint32_t(nombre);
        else if (!s.Message().isEmpty())
            FMonde.Message(s.Message(), QString());
        // Reached after a refusal too: the refused count has been told, if there was a reason to
        // give, and the edit is still taken as done instead of being held on the cell.
        stocke(true);
        return;
    }
    case E::EmailResponsableSalle: {
        QString email = saisie.EmailResponsable;
        const QString avant = email;
        // The input must run first, since it is what changes email; the comparison then sees the
        // trimmed text. An unchanged address neither calls the service nor marks the edit as
        // stored.
        if (!texte(FParametres.LongueurEmailResponsable, false, false, email) || email == avant)
            return;
        enregistre(FEnveloppes.ModifierEmailResponsable(r, email));
        return;
    }
    case E::Calendrier: {
        // The same local list supplies the texts and then the number, so the chosen line matches
        // its calendar even if the application's list changes while the dialog is open.
        const std::vector<std::pair<uint32_t, QString>> calendriers = FMonde.Calendriers();
        QStringList textes;
        for (const auto& c : calendriers)
            textes << c.second;
        const std::optional<int32_t> k = choisir(Txt_(u"SupConstCalendriers1"), textes);
        if (!k)
            return;
        const uint32_t calendrier = calendriers[size_t(*k)].first;
        // Choosing the current calendar again ends here, before the user is asked to confirm a
        // change that would not be one.
        if (calendrier == saisie.NumeroCalendrier)
            return;
        // Confirmation is only asked when a cursus uses the resource. A refusal by the user stores
        // nothing and leaves ContinuerEdition as the choice left it.
        if (FMonde.RessourceUtiliseeParCursus(r) &&
            !FMonde.ConfirmerAvecTitre(Txt_(u"EcrRessoMessageConfirmationModificationCalendrier") + QLatin1Char('\n') +
                                  Txt_(u"SupConstConfirmez-vous_cette_modification_?6"),
                              Txt_(u"SupConstAttentionExclamation")))
            return;
        const TStatut s = FEnveloppes.ModifierCalendrier(r, calendrier);
        enregistre(s);
        // The record and the course sheet only follow once the service has accepted, so a refused
        // calendar does not show anywhere.
        if (s) {
            saisie.NumeroCalendrier = calendrier;
            FMonde.RafraichirFicheCoursUnique();
        }
        return;
    }
    case E::TDHorsEnseignement:
        // A toggle without input: it sends the opposite of the value in the record. On a row of
        // another genre the click does nothing.
        if (saisie.Genre == G::TD)
            enregistre(FEnveloppes.ModifierHorsEnseignement(r, !saisie.HorsEnseignement));
        return;
    case E::LiensEleveClasse:
        if (saisie.Genre == G::Classe)
            enregistre(FEnveloppes.ModifierLiensSelonEleves(r, !saisie.LiensSelonEleves));
        return;
    case E::Prenom: {
        QString prenom = saisie.Prenom;
        if (!texte(FParametres.LongueurPrenom, false, false, prenom))
            return;
        // As for the name, the creation row only fills the entered record and leaves the service
        // out.
        if (AEdition.Creation) {
            saisie.Prenom = prenom;
            stocke(true);
            return;
        }
        if (const TStatutRefus s = FEnveloppes.ModifierPrenom(r, prenom)) {
            saisie.Prenom = prenom;
            stocke(true);
        } else {
            // The record was not touched before the service answered, so it still holds the
            // earlier first name.
            Refus(AEdition, QStringLiteral("SupConstEnseignantDejaDansListe"), s);
        }
        return;
    }
    case E::Civilite: {
        const std::vector<std::pair<uint32_t, QString>> civilites = FMonde.Civilites();
        QStringList textes;
        for (const auto& c : civilites)
            textes << c.second;
        const std::optional<int32_t> k = choisir(Txt_(u"SupConstCivilités2"), textes);
        if (k)
            enregistre(FEnveloppes.ModifierCivilite(r, civilites[size_t(*k)].first));
        return;
    }
    case E::MotDePasse: {
        // Opens empty rather than on an existing value, and the input is told that it is a
        // password.
        QString motDePasse;
        if (!texte(FParametres.LongueurMotDePasse, false, true, motDePasse))
            return;
        const int32_t minimum = LongueurMotDePasseMinimum();
        // The length is measured after trimming, so outer blanks do not count. With a minimum of
        // 8, a password of 7 characters gives the message and the service is not called.
        if (motDePasse.size() < minimum)
            FMonde.Message(TxtFormat_(u"EcrProfMotDePasseMini", {minimum}), QString());
        else if (const TStatut s = FEnveloppes.ModifierMotDePasse(r, motDePasse); !s)
            FMonde.Message(s.Message(), Txt_(u"SupRessourceModificationImpossible"));
        // Set in all three outcomes: too short, refused or stored. The user is told by message,
        // and the input is not held on the cell.
        stocke(true);
        return;
    }
    case E::IdentifiantConnexion: {
        QString identifiant = saisie.IdentifiantConnexion;
        if (!texte(FParametres.LongueurIdentifiant, false, false, identifiant))
            return;
        if (const TStatutRefus s = FEnveloppes.ModifierIdentifiantConnexion(r, identifiant); !s) {
            // "Already used" alone when the service refused the login as held by another resource
            // (its own text would say it again); otherwise the reason alone.
            FMonde.Message(s.EstDoublon() ? colonnesressource::MsgIdentifiantDejaUtilise() : s.Message(),
                           Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"));
        }
        // Also reached after a refusal, which has been told just above; unlike the code or the
        // name, the login does not keep the input on the cell.
        stocke(true);
        return;
    }
    case E::Email: {
        QString email = saisie.Email;
        // Every validated input goes to the service, even when the address has not changed.
        if (texte(FParametres.LongueurEmail, false, false, email))
            enregistre(FEnveloppes.ModifierEmail(r, email));
        return;
    }
    case E::CoursDeTx:
        // The only case that uses the column's name, which is why EditerCoursDeTx passes it.
        if (FDialogues.DetailCoursTx)
            FDialogues.DetailCoursTx(r, AEdition.NomColonne, infos);
        return;
    case E::Quotite: {
        // Centi-hours stored, minutes typed, each rounded to the nearest: a quota opens as the
        // value typed, and validating it unchanged stores it unchanged.
        int32_t minutes = TCustomTime::CentihourToMinute(saisie.QuotiteService);
        const TSaisieCellule s = FMonde.SaisirDuree(infos, FParametres.QuotiteMaximumMinutes, minutes);
        Terminer(AEdition, s);
        // For example, 20 minutes are stored as 33 centi-hours (33.33 rounded) and open again as
        // 20 minutes (19.8 rounded).
        if (s.Validee)
            enregistre(FEnveloppes.ModifierQuotiteService(r, TCustomTime::MinuteToCentihour(minutes)));
        return;
    }
    case E::Matieres:
        if (FDialogues.ModifierMatieresRessources)
            FDialogues.ModifierMatieresRessources(r);
        return;
    case E::Publication:
        enregistre(FEnveloppes.ModifierPublication(r, !saisie.EstPublie));
        return;
    case E::JoursParAnMaximum:
    case E::JoursParSemaineMaximum:
    case E::DemiJoursParSemaineMaximum: {
        // Bounds both weekly maxima: with 5 worked days, the days go up to 5 and the half-days up
        // to 2 * 5 = 10. The yearly maximum takes its bound from the parameters instead.
        const int32_t jours = int32_t(FMonde.JoursOuvres());
        int32_t maximum = FParametres.JoursParAnMaximum;
        int32_t valeur = saisie.JoursParAnMaximum;
        if (AEditeur == E::JoursParSemaineMaximum) {
            maximum = jours;
            valeur = saisie.JoursParSemaineMaximum;
        } else if (AEditeur == E::DemiJoursParSemaineMaximum) {
            maximum = 2 * jours;
            valeur = saisie.DemiJoursParSemaineMaximum;
        }
        // The same maximum bounds the input and appears in its message, so the two cannot
        // disagree.
        if (!entier(0, maximum, TxtFormat_(u"InfocColonneOVListeRessourceValeurMaxJoursParAnMaximum", {maximum}), valeur))
            return;
        const TStatut s = AEditeur == E::JoursParAnMaximum ? FEnveloppes.ModifierJoursParAnMaximum(r, valeur)
                          : AEditeur == E::JoursParSemaineMaximum
                              ? FEnveloppes.ModifierJoursParSemaineMaximum(r, valeur)
                              : FEnveloppes.ModifierDemiJoursParSemaineMaximum(r, valeur);
        enregistre(s);
        // The common storing leaves the key unchanged on a refusal; resetting it here, after the
        // message, keeps the input on the cell so that another value can be typed.
        if (!s)
            infos.ToucheFinale = TypeToucheDeValidation::tvAucune;
        return;
    }
    case E::Diplome:
        // The dialog is given the number of selected resources and not the row, so it does not
        // depend on the resource being edited.
        if (FDialogues.EditerDiplomes)
            FDialogues.EditerDiplomes(FMonde.NombreSelectionnes());
        return;
    case E::ReceptionSMS: {
        // Calls the service directly instead of using the common helper, so a success does not set
        // ToucheFinale.
        if (const TStatut s = FEnveloppes.ModifierReceptionSMS(r, !saisie.AvecReceptionSMS); !s)
            FMonde.Message(s.Message(), Txt_(u"SupRessourceModificationImpossible"));
        // Run after a refusal as well as after a success.
        if (FDialogues.ActualiserApresReceptionSMS)
            FDialogues.ActualiserApresReceptionSMS();
        return;
    }
    }
}

// clang-format off
void TInfoColonneOVListeRessource::EditerCodeRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Code, r, e, s); }
// These entry points hold no rule of their own: each one names its table entry and Editer does the
// rest. A new column needs its enumerator, its table entry, its case and one of these.
void TInfoColonneOVListeRessource::EditerNomRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Nom, r, e, s); }
void TInfoColonneOVListeRessource::EditerEffectifSaisiRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::EffectifSaisi, r, e, s); }
// Opens the choice of the owner; EditerProprietaireRessource, despite its name, opens the access
// rights.
void TInfoColonneOVListeRessource::EditerProprioRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Proprio, r, e, s); }
void TInfoColonneOVListeRessource::EditerProprietaireRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::DroitsAcces, r, e, s); }
void TInfoColonneOVListeRessource::EditerFamilleRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Famille, r, e, s); }
void TInfoColonneOVListeRessource::EditerVisibiliteRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Visibilite, r, e, s); }
void TInfoColonneOVListeRessource::EditerLibelleLongRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::LibelleLong, r, e, s); }
void TInfoColonneOVListeRessource::EditerSiteSalle(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::SiteSalle, r, e, s); }
void TInfoColonneOVListeRessource::EditerNbSalles(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::NbSalles, r, e, s); }
void TInfoColonneOVListeRessource::EditerEmailResponsableSalle(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::EmailResponsableSalle, r, e, s); }
void TInfoColonneOVListeRessource::EditerCalendrier(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Calendrier, r, e, s); }
void TInfoColonneOVListeRessource::EditerTDHorsEnseignement(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::TDHorsEnseignement, r, e, s); }
void TInfoColonneOVListeRessource::EditerLiensEleveClasse(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::LiensEleveClasse, r, e, s); }
void TInfoColonneOVListeRessource::EditerPrenomProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Prenom, r, e, s); }
void TInfoColonneOVListeRessource::EditerCiviliteProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Civilite, r, e, s); }
void TInfoColonneOVListeRessource::EditerMotDePasseProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::MotDePasse, r, e, s); }
void TInfoColonneOVListeRessource::EditerIdentifiantConnexionProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::IdentifiantConnexion, r, e, s); }
void TInfoColonneOVListeRessource::EditerEmailProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Email, r, e, s); }
void TInfoColonneOVListeRessource::EditerQuotiteProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Quotite, r, e, s); }
void TInfoColonneOVListeRessource::EditerMatiereRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Matieres, r, e, s); }
void TInfoColonneOVListeRessource::EditerPublicationRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Publication, r, e, s); }
void TInfoColonneOVListeRessource::EditerJoursParAnMaximumProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::JoursParAnMaximum, r, e, s); }
void TInfoColonneOVListeRessource::EditerJoursParSemaineMaximumProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::JoursParSemaineMaximum, r, e, s); }
void TInfoColonneOVListeRessource::EditerDemiJoursParSemaineMaximumProfesseur(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::DemiJoursParSemaineMaximum, r, e, s); }
void TInfoColonneOVListeRessource::EditerDiplome(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::Diplome, r, e, s); }
void TInfoColonneOVListeRessource::EditerReceptionSMSRessource(uint32_t r, TypeInfosEdition& e, TypeRessource& s) { Editer(E::ReceptionSMS, r, e, s); }
// clang-format on

void TInfoColonneOVListeRessource::EditerMaxHeuresRessource(uint32_t ARessource, TypeInfosEdition& AEdition,
                                                            bool AJournalier)
{
    // The caller supplies no record here, so it is read first. The daily or weekly entry then
    // applies its protection rule as for any other column, and an unreadable resource ends the
    // edit without touching its state.
    TypeRessource saisie;
    if (!FMonde.LireRessource(ARessource, saisie))
        return;
    Editer(AJournalier ? E::MaxHeuresJour : E::MaxHeuresHebdo, ARessource, AEdition, saisie);
}

void TInfoColonneOVListeRessource::EditerCoursDeTx(uint32_t ARessource, TypeInfosEdition& AEdition,
                                                   const QString& ANomColonne)
{
    // The result of the read is deliberately ignored: this editor has no group, rights or
    // protection rule, and its case takes nothing from the record, so a default record serves as
    // well.
    TypeRessource saisie;
    (void)FMonde.LireRessource(ARessource, saisie);
    Editer(E::CoursDeTx, ARessource, AEdition, saisie, ANomColonne);
}

} // namespace orv
