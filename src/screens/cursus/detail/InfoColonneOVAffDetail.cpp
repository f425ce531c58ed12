/*
 * Paints and edits the cells of a curriculum detail column, with the kind's differences taken from
 * TGenre. A grid row is first turned into a rank in the table, and the column's name or course
 * type then picks the text to draw or the input to open. An edit checks that the line's records
 * still exist, asks the user for a value, sends it to the service for the records behind the line,
 * and finally runs FApresEdition, whose answer helps decide whether editing moves on. The final
 * key travels by reference through these steps, so a refusal can clear it and stop the move.
 */
#include "screens/cursus/detail/InfoColonneOVAffDetail.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/detail/InfoColonneOVAffCursus.h"
#include "screens/cursus/detail/InfoColonneOVAffModule.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

// Shared by the service calls below, each of which changes a whole array of records at once.
constexpr auto OptionContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

} // namespace

template <class TGenre>
TInfoColonneOVAffDetail<TGenre>::TInfoColonneOVAffDetail(const TParametresColonneAffDetail<TGenre>& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, QString()), FTable(P.Table), FMonde(P.Monde),
      FTypologie(P.Typologie), FApresEdition(P.ApresEdition)
{
    Editable = P.Editable;
}

template <class TGenre>
bool TInfoColonneOVAffDetail<TGenre>::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row and needs a title row above it: with 2 fixed rows it
    // is row 1, while with a single fixed row there is none, even if the option is set.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

template <class TGenre>
int32_t TInfoColonneOVAffDetail<TGenre>::RangDeRangee(int32_t ARow) const
{
    // Ranks start at 1 just below the fixed rows: with 2 fixed rows, row 2 is rank 1 and row 5 is
    // rank 4. The creation row would come out as rank 0, which is why the edit procedure tests for
    // it first.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// ---- drawing

template <class TGenre>
void TInfoColonneOVAffDetail<TGenre>::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        if (TGenre::TitreGras)
            canevas.Police.setBold(true);
        // A course type's column is named by a number, so its title is drawn from the type itself,
        // over a background filled beforehand.
        if (FTypologie != 0) {
            canevas.RemplirRectangle(ARect);
            DessinerCelluleTypologieCours(FMonde.Cursus().Base, canevas, ARect, FTypologie, DT_CENTER | DT_VCENTER, 0, false);
        } else {
            AfficherTitre(canevas, ARect, TitreColonneAffichageCursus(FMonde.Cursus().Base, Nom));
        }
        // Bold is undone so that it does not carry over to what is next drawn on this canvas.
        if (TGenre::TitreGras)
            canevas.Police.setBold(false);
    });
}

template <class TGenre>
void TInfoColonneOVAffDetail<TGenre>::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const int32_t rang = RangDeRangee(ARow);
    const TLigne* L = FTable.GetElementDeLigne(rang);
    if (!canevas || !L)
        return;
    TypeInfosCelluleListe cellule;
    // Paired with RestituerParametresCellule, which must run on each way out from here on, the
    // early return for merged lines included.
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionne = (AState & EtatCelluleSelectionnee) != 0;
    // One subject over several lines is one cell: the lines after the first take its look and
    // show no text of their own.
    const bool suite = TGenre::Fusionnable(Nom) && FTable.LaLignePrecedenteALaMemeMatiere(rang);
    int32_t premier = rang;
    // Climbs to the line that opens the merged cell. If ranks 3, 4 and 5 share a subject, drawing
    // rank 5 steps to 4, then to 3, where the test fails and the loop ends. The lookup below is
    // not checked for null, so the table's test must be false on the first line. A column that
    // does not merge keeps premier equal to rang.
    while (suite && FTable.LaLignePrecedenteALaMemeMatiere(premier))
        --premier;
    const TLigne& P = *FTable.GetElementDeLigne(premier);

    // Both P and L are passed: P lets the lines of a merged cell share one look, L carries what
    // belongs to this line alone. The selection state is the drawn row's own.
    const bool nonEditable = TGenre::NonEditable(Nom, FTypologie, selectionne, P, *L);
    // A selected line keeps the font colour set up for its cell, and the greying applies to
    // unselected ones only.
    if (!selectionne && TGenre::GriseNonCommun(Nom))
        canevas->CouleurPolice = TGenre::EstCommun(P) ? 0x00000000 : CouleurLigneNonCommune;
    if (suite) {
        AfficherChaine(*canevas, cellule, nonEditable, QString(), DT_LEFT);
        RestituerParametresCellule(ARect, cellule);
        return;
    }

    // The kind's own column comes first, and a null pointer means that the column is not one of
    // these. An empty text is not null, so it still counts as handled and draws an empty cell.
    if (const QString* propre = TGenre::TexteElement(Nom, *L)) {
        AfficherChaine(*canevas, cellule, nonEditable, *propre, DT_LEFT);
    } else if (Nom == QLatin1String("Nature")) {
        AfficherChaine(*canevas, cellule, nonEditable, L->Nature, DT_LEFT);
    } else if (Nom == QLatin1String("ECTS")) {
        AfficherChaine(*canevas, cellule, nonEditable, L->ECTS, DT_RIGHT);
    } else if (FTypologie != 0) {
        AfficherChaine(*canevas, cellule, nonEditable, TGenre::TexteApport(*L, FTypologie), DT_RIGHT);
    } else if (Nom == QLatin1String("Matiere")) {
        // Subjects offered under a label are in normal weight, labels and ordinary subjects in
        // bold.
        canevas->Police.setBold(!L->EstMatiereAuChoix);
        // The cell's background first, then the text: a label's subject indented under its label,
        // a subject with its colour swatch when the user's labels show colours.
        AfficherChaine(*canevas, cellule, nonEditable, QString(), DT_LEFT);
        QRect texte = cellule.Rect.adjusted(2, 0, -2, 0);
        if (L->EstMatiereAuChoix)
            texte.setLeft(texte.left() + RetraitMatiereAuChoix);
        // The brush colour is kept across the swatch drawing and put back before the cell's
        // settings are restored.
        const int32_t fond = canevas->CouleurPinceau;
        // The swatch needs a real subject, not a label or a zero number, and the colour option in
        // the line's display settings. Otherwise plain text is drawn, from the label or from the
        // subject's name.
        if (!L->EstLigneLibelleAuChoix && L->NumeroMatiere != 0
            && L->ParamsAffMatiere.Contient(TypeParametreAffichage::PAI_Couleur))
            DessinerNomEtCouleur(*canevas, texte, L->NomEtCouleurMatiere, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0);
        else
            canevas->DessinerTexte(texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                   L->EstLigneLibelleAuChoix ? L->LibelleMatiereCursus : L->NomEtCouleurMatiere.Nom);
        canevas->CouleurPinceau = fond;
        canevas->Police.setBold(false);
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

template <class TGenre>
void TInfoColonneOVAffDetail<TGenre>::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                TypeToucheDeValidation& AToucheFinale,
                                                                bool& AContinuerEdition)
{
    // Set before anything else, so that each early return below leaves the edit on this line.
    AContinuerEdition = false;
    if (FMonde.Acces() == TypeAcces::Consultation)
        return;
    // Must come before the rank lookup, because this row stands for no line of the table.
    if (EstLigneCreation(ARow)) {
        TGenre::ChoisirCreation(FMonde, FTable);
        return;
    }
    const int32_t rang = RangDeRangee(ARow);
    const TLigne* trouvee = FTable.GetElementDeLigne(rang);
    if (!trouvee)
        return;
    // The line is copied: the edits below rebuild the table.
    const TLigne L = *trouvee;
    TBaseXiOV& base = FMonde.Cursus().Base;
    // One missing record is enough to give up the whole edit: if a line groups records 4 and 9 and
    // 9 has been deleted, the user gets the message and a refreshed display, and 4 is left
    // unchanged. Empty arrays leave the flag true.
    bool existe = true;
    for (const uint32_t e : L.NumerosMatiereCursus)
        existe = existe && base.XiMatiereCursus()->Existe(e);
    if (L.EstLigneLibelleAuChoix)
        for (const uint32_t l : L.NumerosLibelles)
            existe = existe && base.XiLibelleMatiereCursus()->Existe(l);
    if (!existe) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    if (TGenre::LigneEditeeAilleurs(L))
        return;
    if (Nom == QLatin1String("Matiere")) {
        // Only a label can be renamed here. For an ordinary subject no input opens, yet the
        // callback below still runs.
        if (L.EstLigneLibelleAuChoix)
            RenommerLibelles(L, rang, ACol, ARow, AToucheFinale);
        // A label input never goes on to the next line.
        if (FApresEdition)
            (void)FApresEdition(false);
        return;
    }
    // Tells a column that opened an input from one that did not, such as the nature or the hours
    // of a label line. Without an input the edit never moves on, whatever the key.
    bool saisie = false;
    TypeIssueSaisieDetail issue = TypeIssueSaisieDetail::Annulee;
    if (Nom == QLatin1String("ECTS")) {
        issue = ModifierECTS(L, ACol, ARow, AToucheFinale);
        saisie = true;
    } else if (FTypologie != 0 && !L.EstLigneLibelleAuChoix) {
        // If the course type has gone in the meantime, the display is refreshed without a message
        // and the callback is not called.
        if (!base.XiTypologieCours()->Existe(FTypologie)) {
            FMonde.RafraichirAffichageCourant(true);
            return;
        }
        issue = ModifierDuree(L, ACol, ARow, AToucheFinale);
        saisie = true;
    } else if (!TGenre::ApresEditionSansSaisie) {
        return;
    }
    // When SuiteQuelleQueSoitLIssue is true, even a cancelled input can lead on to the next line.
    // When it is false, Annulee stops here, while Refusee still passes and depends on whether
    // Refuser cleared the key.
    const bool suite = saisie && (TGenre::SuiteQuelleQueSoitLIssue || issue != TypeIssueSaisieDetail::Annulee);
    const bool parTouche = suite && AToucheFinale != TypeToucheDeValidation::tvAucune;
    // The callback is the left operand on purpose: it has to run after an edit even when parTouche
    // is false. Moving on needs both its consent and a final key; without a callback the key alone
    // decides.
    AContinuerEdition = FApresEdition ? FApresEdition(parTouche) && parTouche : parTouche;
}

template <class TGenre>
void TInfoColonneOVAffDetail<TGenre>::Refuser(const QString& AMessage, const QString& ATitre,
                                              TypeToucheDeValidation& ATouche)
{
    // An empty message gives the beep alone. ATouche is the caller's own final key, so clearing it
    // here is what makes AppliquerProcedureEdition stay on the line.
    FMonde.Bip();
    if (!AMessage.isEmpty())
        FMonde.Message(AMessage, ATitre);
    if (TGenre::RefusEffaceTouche)
        ATouche = TypeToucheDeValidation::tvAucune;
}

template <class TGenre>
void TInfoColonneOVAffDetail<TGenre>::RenommerLibelles(const TLigne& ALigne, int32_t ARang, int32_t ACol, int32_t ARow,
                                                       TypeToucheDeValidation& ATouche)
{
    QString texte = ALigne.LibelleMatiereCursus;
    // The text is trimmed only once the input is confirmed. An answer of spaces becomes empty and
    // is treated like a cancel: a beep, no message and no service call.
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleMatiereCursus, ATouche, texte)
        || (texte = texte.trimmed()).isEmpty()) {
        Refuser(QString(), QString(), ATouche);
        return;
    }
    // The labels of this line and of the label lines right after it take the new text.
    std::vector<uint32_t> libelles = ALigne.NumerosLibelles;
    // The run ends at the first line that is not a label or at the end of the table. With labels
    // at ranks 3 and 4 and a subject at 5, renaming rank 3 also renames 4, but renaming rank 4
    // leaves 3 alone because the search only goes down.
    for (int32_t r = ARang + 1; const TLigne* suivante = FTable.GetElementDeLigne(r); ++r) {
        if (!suivante->EstLigneLibelleAuChoix)
            break;
        libelles.insert(libelles.end(), suivante->NumerosLibelles.begin(), suivante->NumerosLibelles.end());
    }
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    // With no service the issue is built as a failure, so it takes the same refusal path as a
    // failed call.
    const TIssueServiceCursus issue = service ? AppelerServiceCursus([&] {
        return service->ModifierTableauLibelles(libelles, texte, TGenre::GenreApport, OptionContinuer);
    })
                                              : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi)
        Refuser(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString(), ATouche);
}

template <class TGenre>
TypeIssueSaisieDetail TInfoColonneOVAffDetail<TGenre>::ModifierECTS(const TLigne& ALigne, int32_t ACol, int32_t ARow,
                                                                    TypeToucheDeValidation& ATouche)
{
    double valeur = 0;
    TBaseXiOV& base = FMonde.Cursus().Base;
    // The input starts from the stored credits of the line's first record, or from 0 if it cannot
    // be read. For records holding 3 and 6 credits it opens at 3, and the confirmed value is then
    // written to both.
    if (ALigne.EstLigneLibelleAuChoix && !ALigne.NumerosLibelles.empty()) {
        TypeLibelleMatiereCursus l;
        if (base.XiLibelleMatiereCursus()->TryGet(ALigne.NumerosLibelles.front(), l))
            valeur = l.ECTS;
    } else if (!ALigne.NumerosMatiereCursus.empty()) {
        TypeMatiereCursus e;
        if (base.XiMatiereCursus()->TryGet(ALigne.NumerosMatiereCursus.front(), e))
            valeur = e.ECTS;
    }
    if (!FMonde.SaisirECTS(OzmStringList, ACol, ARow, ATouche, valeur)) {
        // A cancel beeps but leaves the final key as it is, so the kind's constants decide whether
        // the edit goes on.
        FMonde.Bip();
        return TypeIssueSaisieDetail::Annulee;
    }
    // Rounded before the call, so the service receives the rounded value and not the raw input.
    valeur = ArrondirECTS(valeur);
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    // Label lines and subject lines keep their credits in different records, hence two service
    // calls with their own number arrays.
    const TIssueServiceCursus issue =
        !service ? TIssueServiceCursus{false, false, 0, QString()}
        : ALigne.EstLigneLibelleAuChoix
            ? AppelerServiceCursus(
                  [&] { return service->ModifierECTSPourTableauLibelles(ALigne.NumerosLibelles, valeur, OptionContinuer); })
            : AppelerServiceCursus(
                  [&] { return service->ModifierECTSPourTableau(ALigne.NumerosMatiereCursus, valeur, OptionContinuer); });
    if (!issue.Reussi) {
        // The user learns why: the service's reason when it gave one.
        Refuser(issue.Raison.isEmpty() ? Txt_(u"EcrAffCursusModificationECTSImpossible") : issue.Raison,
                Txt_(u"SupEditeModificationImpossible"), ATouche);
        return TypeIssueSaisieDetail::Refusee;
    }
    return TypeIssueSaisieDetail::Prise;
}

template <class TGenre>
TypeIssueSaisieDetail TInfoColonneOVAffDetail<TGenre>::ModifierDuree(const TLigne& ALigne, int32_t ACol, int32_t ARow,
                                                                     TypeToucheDeValidation& ATouche)
{
    // Contributions are held in centi-hours but typed in minutes: 150 centi-hours open the input
    // at 90. The comparison below is made in minutes, so confirming an untouched value cannot
    // rewrite the stored one through conversion rounding.
    const int32_t avant = TCustomTime::CentihourToMinute(TGenre::ValeurApport(ALigne, FTypologie));
    int32_t minutes = avant;
    if (!FMonde.SaisirDuree(OzmStringList, ACol, ARow, ATouche, minutes))
        return TypeIssueSaisieDetail::Annulee;
    // The same duration again calls nothing.
    if (minutes == avant)
        return TypeIssueSaisieDetail::Inchangee;
    // Back to the stored unit, 90 minutes giving 150 centi-hours, for each subject of the line.
    const int32_t centiemes = TCustomTime::MinuteToCentihour(minutes);
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    const TIssueServiceCursus issue = service ? AppelerServiceCursus([&] {
        return service->ModifierQuotitesPourTableau(ALigne.NumerosMatiereCursus, FTypologie, centiemes, OptionContinuer);
    })
                                              : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi) {
        // The general message is combined with the service's reason, whereas the credits input
        // shows the reason in place of its message.
        Refuser(TexteAvecRaison(Txt_(u"SupAffCursusModuleModificationApportImpossible"), issue.Raison),
                Txt_(u"SupEditeModificationImpossible"), ATouche);
        return TypeIssueSaisieDetail::Refusee;
    }
    return TypeIssueSaisieDetail::Prise;
}

// Adds one column per course type to the list, each copied from AModele with its own name and
// type, so width, editability and callback are common to them. Nothing is hidden here: the
// returned names tell the caller which columns to hide, and the vector is empty when
// AUniquementUtilises is false.
template <class TGenre>
std::vector<QString> AjouterColonnesTypologiesDetail(TSXSkinListe& AListe, const TParametresColonneAffDetail<TGenre>& AModele,
                                                     bool AUniquementUtilises)
{
    std::vector<QString> cachees;
    TBaseXiOV& base = AModele.Monde.Cursus().Base;
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucun()) {
        TypeTypologieCours typologie;
        // A type that can no longer be read gets no column and is not reported among the hidden
        // names.
        if (!base.XiTypologieCours()->TryGet(t, typologie))
            continue;
        TParametresColonneAffDetail<TGenre> P = AModele;
        // The name comes from the type's ident, while the record number serves for lookups: record
        // 7 with ident 3 gives a column named "3" whose FTypologie is 7. FTypologie stays 0 for
        // the other columns, which is how the drawing and editing code tells them apart.
        P.Nom = QString::number(typologie.Ident);
        P.Typologie = t;
        // A column of an unused type is made but hidden: its settings stay with it.
        if (AUniquementUtilises && !AModele.Table.ContientDesElementsDeType(t))
            cachees.push_back(P.Nom);
        AListe.AjouterColonne(FairePossede<TInfoColonneOVAffDetail<TGenre>>(P));
    }
    return cachees;
}

// The template members are defined in this source file, so a further kind needs its own
// instantiation here, for the class and for the function below, or it will not link.
template class TInfoColonneOVAffDetail<TGenreColonneAffCursus>;
template class TInfoColonneOVAffDetail<TGenreColonneAffModule>;
template std::vector<QString> AjouterColonnesTypologiesDetail(TSXSkinListe&, const TParametresColonneAffDetail<TGenreColonneAffCursus>&,
                                                              bool);
template std::vector<QString> AjouterColonnesTypologiesDetail(TSXSkinListe&, const TParametresColonneAffDetail<TGenreColonneAffModule>&,
                                                              bool);

} // namespace orv
