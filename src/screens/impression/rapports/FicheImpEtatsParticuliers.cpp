/*
 * Drives the print dialog for five kinds of sheet, from a teacher's absence to the catch-all kind.
 * The constructor takes the courses and the period from FMonde, builds the option boxes and hands
 * them to the print panel. From then on the click and text handlers write into
 * FReglages.Courant(), while ActualiserControles copies the settings back to the controls.
 * FPeriode is held apart from those settings and is shared by the teacher list and the report.
 * When rows are wanted, RemplirLignes puts settings, period, courses and absent teachers together,
 * then sizes the columns from the filled table.
 */
#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/ListeProfAbsent.h"
#include "screens/impression/rapports/MondeImpressionEtatsParticuliers.h"
#include "screens/impression/rapports/TextesEtatsParticuliers.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QScrollArea>
#include <QSignalBlocker>

namespace orv {

namespace {

constexpr int32_t KHauteurFiche = 687;
constexpr int32_t KLargeurFiche = 683;
// Inner widths are derived from this one: the memo starts at 170 and is 620 - 180 = 440 wide, so
// it ends at 610, 10 short of the box edge.
constexpr int32_t KLargeurBoites = 620;
// The comment memo holds at most 10 lines of 250 characters in all.
constexpr int32_t KLignesCommentaire = 10;
// Line breaks count towards this limit, one character each, as MemoModifie measures the joined
// text.
constexpr int32_t KLongueurCommentaire = 250;

} // namespace

// FCours is chosen here with the opening period; DefinirPeriode later replaces FPeriode and
// refreshes the teacher list but leaves FCours as it is.
TFicheImpEtatsParticuliers::TFicheImpEtatsParticuliers(IMondeImpressionEtatsParticuliers& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde,
                             {QStringLiteral("ImpEtatsParticuliers"), QStringLiteral("Impression des états particuliers"),
                              QString(), KHauteurFiche, 1},
                             AProprietaire),
      FMonde(AMonde), FPeriode(AMonde.DomaineAffichage())
{
    const TBaseXiOV& base = FMonde.BaseDesCours();
    FCours = CoursEtatsParticuliers(base, FMonde.CoursChoisis(), FPeriode);

    GBChoixImpression = Groupe(this, "GBChoixImpression",
                               EntreBlancs(TxtOuDefaut(u"SupImpressionChoisissezVotreImpression", QStringLiteral("Choisissez votre impression"))),
                               QRect(0, 0, KLargeurBoites, 70));
    struct TRadio
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
    };
    // Entries must stay in the order of TypeEtatAImprimer: the index is cast to that type on a
    // click and compared with the current kind in ActualiserControles.
    static constexpr TRadio radios[NombreEtatsAImprimer] = {
        {"RBAbsenceEnseignant", u"EcrImpEtatsParticuliersRBAbsenceEnseignant", "Absence d'un enseignant"},
        {"RBSeanceRattrapage", u"EcrImpEtatsParticuliersRBSeanceRattrapage", "Séance de rattrapage"},
        {"RBReservationSalle", u"EcrImpEtatsParticuliersRBReservationSalle", "Réservation de salle"},
        {"RBChangementHoraire", u"EcrImpEtatsParticuliersRBChangementHoraire", "Changement d'horaire"},
        {"RBAutres", u"EcrImpEtatsParticuliersRBAutres", "Autres"}};
    // Radios are laid out three to a row: i = 4 gives column 1 and row 1, so x = 210 and y = 42.
    for (int32_t i = 0; i < NombreEtatsAImprimer; ++i) {
        TSXSkinRadioButton* rb =
            Controle<TSXSkinRadioButton>(GBChoixImpression, radios[i].Nom, QRect(10 + (i % 3) * 200, 18 + (i / 3) * 24, 195, 20));
        rb->SetCaption(TxtOuDefaut(QStringView(radios[i].Cle), QString::fromUtf8(radios[i].Defaut)));
        // The index is captured by value because the handler outlives the loop. The Checked test
        // ignores a call from a radio that is not the selected one.
        rb->OnClick = [this, i](TSXCustomCBRB& ARadio) {
            if (ARadio.Checked())
                ChoisirEtat(TypeEtatAImprimer(i));
        };
        RBEtats[size_t(i)] = rb;
    }

    GroupBoxDisposition = Groupe(this, "GroupBoxDisposition",
                                 EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))),
                                 QRect(0, 0, KLargeurBoites, 44));
    CBUnCoursParPage = Case(GroupBoxDisposition, "CBUnCoursParPage",
                            TxtOuDefaut(u"EcrImpEtatsParticuliersCBUnCoursParPage", QStringLiteral("Un cours par page")),
                            QRect(10, 18, 400, 18));
    // Courant() is called at click time, not captured, so the value goes to the settings current
    // at that moment. The other option boxes work the same way.
    CBUnCoursParPage->OnClick = [this](TSXCustomCBRB& C) { FReglages.Courant().AvecUnCoursParPage = C.Checked(); };

    GroupBoxInfosOptionnelles = Groupe(this, "GroupBoxInfosOptionnelles",
                                       EntreBlancs(TxtOuDefaut(u"EcrImpEtatsParticuliersGBInfos", QStringLiteral("Informations optionnelles"))),
                                       QRect(0, 0, KLargeurBoites, 120));
    CBMemo = Case(GroupBoxInfosOptionnelles, "CBMemo", TxtOuDefaut(u"SupConstMemo1", QStringLiteral("Mémo")), QRect(10, 18, 150, 18));
    CBMemo->OnClick = [this](TSXCustomCBRB& C) { FReglages.Courant().AvecMemo = C.Checked(); };
    CBType = Case(GroupBoxInfosOptionnelles, "CBType", TxtOuDefaut(u"SupConstType1", QStringLiteral("Type")), QRect(170, 18, 150, 18));
    CBType->OnClick = [this](TSXCustomCBRB& C) { FReglages.Courant().AvecType = C.Checked(); };
    CBCommentaire = Case(GroupBoxInfosOptionnelles, "CBCommentaire",
                         TxtOuDefaut(u"EcrImpEtatsParticuliersCBCommentaire", QStringLiteral("Commentaire")) + QStringLiteral(" :"),
                         QRect(10, 40, 150, 18));
    CBCommentaire->OnClick = [this](TSXCustomCBRB& C) { FReglages.Courant().AvecCommentaire = C.Checked(); };
    MemoCommentaire = Controle<TSXSkinMemo>(GroupBoxInfosOptionnelles, "MemoCommentaire", QRect(170, 40, KLargeurBoites - 180, 72));
    // The memo is also the context object, so Qt drops the connection when the memo is destroyed.
    QObject::connect(MemoCommentaire, &QPlainTextEdit::textChanged, MemoCommentaire, [this] { MemoModifie(); });

    GroupBoxDefinitionAbsence = Groupe(this, "GroupBoxDefinitionAbsence",
                                       EntreBlancs(TxtOuDefaut(u"EcrImpEtatsParticuliersGBDefinitionAbsence", QStringLiteral("Définition de l'absence"))),
                                       QRect(0, 0, KLargeurBoites, 170));
    auto* defilement = Controle<QScrollArea>(GroupBoxDefinitionAbsence, "DefilementProf", QRect(6, 16, KLargeurBoites - 12, 148));
    defilement->setWidgetResizable(true);
    // This list has to exist before the period frame is initialised below, since the callback
    // given to that frame reaches DefinirPeriode, which uses ListeProf without a null test.
    ListeProf = FairePossede<TListeProfAbsent>(EnseignantsDesCours(base, FCours, FMonde.Libelles())).release();
    ListeProf->setMinimumWidth(KLargeurBoites - 40);
    defilement->setWidget(ListeProf); // owned by the scroll area
    // The predicate reads FPeriode through this, so it tests each teacher against the member's
    // value when it is called.
    ListeProf->Actualiser(FPeriode, [this](const TEnseignantDesCours& E) {
        return EnseignantPresentSurPeriode(FMonde.BaseDesCours(), E, FPeriode);
    });

    GroupBoxParSemaine = Groupe(this, "GroupBoxParSemaine",
                                EntreBlancs(TxtOuDefaut(u"SupImpressionDefinitionPeriodeImpression", QStringLiteral("Période d'impression"))),
                                QRect(0, 0, KLargeurBoites, 64));
    FrameDomaine = FairePossede<TFrameImpDomaine>(FMonde.Periode(), GroupBoxParSemaine).release(); // owned by its box
    FrameDomaine->setObjectName(QStringLiteral("FrameDomaine"));
    FrameDomaine->setGeometry(6, 20, KLargeurBoites - 12, 35);
    FrameDomaine->Init(FPeriode, FMonde.SemainesCalendaires(), [this] { DefinirPeriode(FrameDomaine->Domaine()); });

    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    p.SetAvecChoixDonnees(false);
    // The two panel heights repeat those of the boxes placed in them, 70 for GBChoixImpression and
    // 64 for GroupBoxParSemaine; change them together.
    p.SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 70);
    p.SetHauteurPanel(TypePanelInsertion::PanelSousOnglet, 64);
    TerminerPanneau();
    p.AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoixImpression, TAlign::alClient);
    p.AffectationPanelInsertion(TypePanelInsertion::PanelSousOnglet, GroupBoxParSemaine, TAlign::alClient);
    p.AffectationPremierePage(GroupBoxDisposition, TAlign::alTop);
    p.AffectationOptions(GroupBoxInfosOptionnelles, TAlign::alTop);
    p.AffectationOptions(GroupBoxDefinitionAbsence, TAlign::alTop);
}

TFicheImpEtatsParticuliers::~TFicheImpEtatsParticuliers() = default;

void TFicheImpEtatsParticuliers::ApresPreparation()
{
    // The height comes first here, then the width.
    SetSize(KHauteurFiche, KLargeurFiche);
}

QString TFicheImpEtatsParticuliers::TitrePage() const
{
    return TitreEtatParticulier(FReglages.Etat);
}

// Without an options tree FReglages keeps the values it has, yet the title and the controls are
// still brought in line with them.
void TFicheImpEtatsParticuliers::ReglagesLus()
{
    if (TProprietes* arbre = OptionsFiche())
        LireReglagesEtatsParticuliers(*arbre, FReglages);
    // Each kind prints under its own title.
    RapportListe()->GetOptionsImprimable().Titre = TitrePage();
    ActualiserControles();
}

void TFicheImpEtatsParticuliers::EcrireOptionsFiche(TProprietes& AReglages)
{
    EcrireReglagesEtatsParticuliers(AReglages, FReglages);
}

// Choosing the kind already selected does nothing, which avoids a needless rebuild. Otherwise Etat
// changes before RefaireRapport, so that TitrePage and the rows already follow the new kind, and
// the controls are refreshed last to show the settings as they stand after the rebuild.
void TFicheImpEtatsParticuliers::ChoisirEtat(TypeEtatAImprimer AEtat)
{
    if (AEtat == FReglages.Etat)
        return;
    FReglages.Etat = AEtat;
    // The settings of every kind are written, the report made again and the settings read back.
    RefaireRapport();
    ActualiserControles();
}

void TFicheImpEtatsParticuliers::DefinirPeriode(const TypeDomaine& APeriode)
{
    // The member must be set before the list is refreshed, because the predicate reads it rather
    // than the parameter. No report is rebuilt here; RemplirLignes picks up the new period the
    // next time it runs.
    FPeriode = APeriode;
    ListeProf->Actualiser(FPeriode, [this](const TEnseignantDesCours& E) {
        return EnseignantPresentSurPeriode(FMonde.BaseDesCours(), E, FPeriode);
    });
}

// Applies the limits on lines first, then on characters. Twelve lines of 30 characters become ten,
// which is 309 characters with the 9 breaks; the cut to 250 then keeps eight full lines (248 with
// their breaks) and 2 characters of the ninth.
void TFicheImpEtatsParticuliers::MemoModifie()
{
    QString texte = MemoCommentaire->toPlainText();
    QStringList lignes = texte.split(QLatin1Char('\n'));
    bool coupe = false;
    if (lignes.size() > KLignesCommentaire) {
        lignes = lignes.mid(0, KLignesCommentaire);
        coupe = true;
    }
    texte = lignes.join(QLatin1Char('\n'));
    if (texte.size() > KLongueurCommentaire) {
        texte.truncate(KLongueurCommentaire);
        coupe = true;
    }
    if (coupe) {
        // Replacing the text would emit textChanged and enter this method again, so signals are
        // blocked. setPlainText also sends the cursor back to the start, hence the move to the end
        // so typing can go on.
        const QSignalBlocker bloque(MemoCommentaire);
        MemoCommentaire->setPlainText(texte);
        MemoCommentaire->moveCursor(QTextCursor::End);
    }
    // Breaks are stored as CR LF and turned back into LF by ActualiserControles. They are
    // converted after the limits, so a stored comment can reach 259 characters: 250 plus one more
    // for each of up to 9 breaks.
    FReglages.Courant().Commentaire = texte.split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
}

void TFicheImpEtatsParticuliers::ActualiserControles()
{
    const TReglagesEtatParticulier& r = FReglages.Courant();
    for (int32_t i = 0; i < NombreEtatsAImprimer; ++i)
        CocherRadioSansClic(*RBEtats[size_t(i)], int32_t(FReglages.Etat) == i);
    CocherCaseSansClic(*CBUnCoursParPage, r.AvecUnCoursParPage);
    CocherCaseSansClic(*CBMemo, r.AvecMemo);
    CocherCaseSansClic(*CBType, r.AvecType);
    CocherCaseSansClic(*CBCommentaire, r.AvecCommentaire);
    {
        // With signals blocked, MemoModifie does not run and the stored comment is not rewritten
        // by merely being shown; the limits apply at the next edit.
        const QSignalBlocker bloque(MemoCommentaire);
        MemoCommentaire->setPlainText(QString(r.Commentaire).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    // The absence box matters for this kind alone: RemplirLignes asks the list for absent teachers
    // under the same condition.
    GroupBoxDefinitionAbsence->setVisible(FReglages.Etat == TypeEtatAImprimer::AbsenceEnseignant);
}

void TFicheImpEtatsParticuliers::RemplirLignes(TTableEtatsParticuliers& ATable)
{
    // Works on a copy, so that setting the period leaves the kept settings untouched.
    TReglagesEtatParticulier reglages = FReglages.Courant();
    reglages.Periode = FPeriode;
    const TBaseXiOV& base = FMonde.BaseDesCours();
    const TypeLibellesAffichage libelles = FMonde.Libelles();
    TTextesEtatsParticuliersBase textes(base, libelles, FPeriode);
    // For the other kinds the list is left unread and an empty vector is passed on.
    const std::vector<TEnseignantAbsent> absents = reglages.Etat == TypeEtatAImprimer::AbsenceEnseignant
                                                       ? ListeProf->Absents(FPeriode)
                                                       : std::vector<TEnseignantAbsent>{};
    TRapportOldListeOV& rapport = *RapportOldListe();
    // Rows come before the widths, because LargeursEtatsParticuliers takes the filled table.
    RemplirLignesEtatsParticuliers(ATable, reglages, FCours, absents, textes,
                                   rapport.GetOptionsOldImprimable().NombreLignesParPage);
    // Widths measured on the report's measuring canvas (in tenths of a millimetre).
    rapport.PreparerCanvasTest();
    // Measures one text, in bold or plain, and puts the previous style back so that one measure
    // does not affect the next. Without a canvas the width is 0.
    const auto mesure = [&rapport](const QString& ATexte, bool AGras) -> long double {
        TCanevasImp* c = rapport.GetCanvasTest();
        if (!c)
            return 0;
        const TFontStyles avant = c->Police.Style;
        c->Police.Style = AGras ? TFontStyles(fsBold) : TFontStyles(0);
        const long double l = rapport.LargeurTexteTest(ATexte);
        c->Police.Style = avant;
        return l;
    };
    // The band width is multiplied by 10 to match the unit of the measured texts: 190 becomes
    // 1900. The test canvas must stay alive until this call ends, since mesure draws on it, and is
    // released just after.
    Imprimable()->Init(ATable, reglages,
                       LargeursEtatsParticuliers(ATable, reglages, Imprimable()->LargeurBande() * 10, mesure));
    rapport.LibererCanvasTest();
}

} // namespace orv
