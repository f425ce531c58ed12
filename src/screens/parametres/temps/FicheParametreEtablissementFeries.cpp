/*
 * Lets a user move the first Monday of the year and paint holidays on a month grid, beside a list
 * of the stored periods. Each change is sent to a service through EcrireTemps, then RemplirListe
 * reads the holidays again into FFeries, from which both list and grid are drawn, so the page
 * shows what is stored even after a refusal. Tabs and cells come from a TCalendrierFeries made
 * anew from the stored first date. FEnConstruction keeps the page from reacting to widget changes
 * it makes itself.
 */
#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "data/acces/ServicesOV.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/temps/GrilleJoursFeries.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "values/temps/MethodesCalendrier.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

QString DateCourte(int64_t AJour)
{
    const TFormatSettings& reglages = FormatSettingsFrancais();
    return FormatDateTime(reglages.ShortDateFormat, DateDeJour(AJour), reglages);
}

// A translated text with %s places; a translation whose places do not match gives the French.
QString Formater(const QString& ATexte, const QString& AFrancais, std::initializer_list<TVarRec> AArguments)
{
    try {
        return Format(ATexte, AArguments);
    } catch (const Exception&) {
        // Outside the try: the French text must match the arguments, or the exception reaches the
        // caller.
        return Format(AFrancais, AArguments);
    }
}

// January must come first: TitresOnglets picks a name by month number minus one.
QStringList NomsMois()
{
    QStringList noms;
    for (const QString& nom : FormatSettingsFrancais().LongMonthNames)
        noms << nom;
    return noms;
}

} // namespace

// Widgets are created first, then filled from the world, and the handlers of the tabs, the grid
// and the date field are attached last, so that filling the page cannot be taken for a user's
// change. The list's selection handler is attached earlier and relies on FEnConstruction instead.
TFicheParametreEtablissementFeries::TFicheParametreEtablissementFeries(QWidget* AProprietaire, IMondeParametresTemps& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    FEnConstruction = true;
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 520},
                                                      TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesTitre",
                                                                    QStringLiteral("Jours fériés")));
    auto* titre2 = new QLabel(TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesTitre2",
                                            QStringLiteral("Cliquez et faites glisser sur les jours pour les rendre "
                                                           "fériés ou ouvrés.")),
                              this);
    titre2->setObjectName(QStringLiteral("PanelTitre2"));
    disposition->addWidget(titre2);

    auto* ligneLundi = new QHBoxLayout();
    ligneLundi->addWidget(new QLabel(TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesTitre1erLundi",
                                                   QStringLiteral("Premier lundi de l'année :")),
                                     this));
    // The field has the page as its Qt parent, which deletes it; release gives up the first
    // ownership so that it is not deleted twice.
    FEdit1erLundi = FairePossede<TSXbsSkinDateEdit>(this).release();
    FEdit1erLundi->setObjectName(QStringLiteral("Edit1erLundi"));
    FEdit1erLundi->setFixedWidth(110);
    ligneLundi->addWidget(FEdit1erLundi);
    ligneLundi->addStretch(1);
    disposition->addLayout(ligneLundi);

    auto* corps = new QHBoxLayout();
    auto* calendrier = new QVBoxLayout();
    FTabSetMois = new QTabBar(this);
    FTabSetMois->setObjectName(QStringLiteral("TabSetMois"));
    FTabSetMois->setExpanding(false);
    FTabSetMois->setUsesScrollButtons(true);
    calendrier->addWidget(FTabSetMois);
    FGrille = FairePossede<TGrilleJoursFeries>(this).release();
    FGrille->SetTitresColonnes({TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesLun", QStringLiteral("Lun")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesMar", QStringLiteral("Mar")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesMer", QStringLiteral("Mer")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesJeu", QStringLiteral("Jeu")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesVen", QStringLiteral("Ven")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesSam", QStringLiteral("Sam")),
                                TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesDim", QStringLiteral("Dim"))});
    FGrille->SetNomsMois(NomsMois());
    // The grid asks for each day through this function, so the parameters are fetched at every
    // call instead of being kept. Without parameters each day counts as a working day.
    FGrille->SetJourOuvre([this](int64_t AJour) {
        const TParametresTemps* temps = FMonde.ParametresTemps();
        return !temps || temps->JoursOuvres().EstUnJourOuvre(DateDeJour(AJour));
    });
    calendrier->addWidget(FGrille, 1);
    corps->addLayout(calendrier, 1);

    FListe = new QTableWidget(this);
    FListe->setObjectName(QStringLiteral("ListeJoursFeries"));
    FListe->setColumnCount(3);
    FListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListe->verticalHeader()->hide();
    const QString du = TraduireTemps(FMonde, u"SupConstDuDate1", QStringLiteral("Du"));
    const QString au = TraduireTemps(FMonde, u"SupConstAu1", QStringLiteral("Au"));
    FListe->setHorizontalHeaderLabels({du, au, QString()});
    QFont gras = FListe->horizontalHeader()->font();
    gras.setBold(true);
    FListe->horizontalHeader()->setFont(gras);
    // 76 pixels a date, more when the font needs it to show a whole date.
    const int largeurDate = std::max(76, FListe->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 12);
    const int largeurBarre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    FListe->setColumnWidth(0, largeurDate);
    FListe->setColumnWidth(1, largeurDate);
    // The third column is empty and as wide as a vertical scroll bar. With dates of 76 pixels, a
    // bar of 17 and a frame of 1, the list is fixed at 152 + 17 + 2 + 4 = 175 pixels.
    FListe->setColumnWidth(2, largeurBarre);
    FListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListe->setFixedWidth(largeurDate * 2 + largeurBarre + 2 * FListe->frameWidth() + 4);
    auto* supprimer = new QAction(FListe);
    supprimer->setShortcut(QKeySequence::Delete);
    // Delete acts only while the list itself has the focus, so it keeps its usual meaning in the
    // date field.
    supprimer->setShortcutContext(Qt::WidgetShortcut);
    FListe->addAction(supprimer);
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerJourFerieSelectionne(); });
    QObject::connect(FListe, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!FEnConstruction)
            SelectionListe();
    });
    corps->addWidget(FListe);
    disposition->addLayout(corps, 1);

    // Without the right to edit, the three inputs are disabled but the tabs are not, so the months
    // can still be browsed.
    const bool edition = FMonde.EditionAutorisee();
    FGrille->setEnabled(edition);
    FListe->setEnabled(edition);
    FEdit1erLundi->setEnabled(edition);

    if (const TParametresTemps* temps = FMonde.ParametresTemps())
        FEdit1erLundi->InitDate(temps->PremiereDate());
    // The tabs come before the list, because RemplirListe ends by drawing the grid for the current
    // tab.
    ConstruireOnglets(0);
    RemplirListe();
    FEnConstruction = false;

    QObject::connect(FTabSetMois, &QTabBar::currentChanged, this, [this](int) {
        if (!FEnConstruction)
            MontrerOnglet();
    });
    // A painted period has no link with the selected row. Clearing the selection does reach
    // SelectionListe, which finds no row and leaves the tab where it is.
    FGrille->SurDebutPeinture = [this] { FListe->clearSelection(); };
    FGrille->SurFinPeinture = [this](bool AAjouter, const std::vector<TPeriodeJours>& APeriodes) {
        PeindreFeries(AAjouter, APeriodes);
    };
    // A date typed is taken when the input ends (Return, or the focus leaving the field): on
    // the way, each key that completes a date would move it to a Monday under the caret and
    // write it, with the warning of the holidays it loses. A date picked in the calendar is taken
    // at once.
    FEdit1erLundi->OnDateChange = [this] {
        if (FEdit1erLundi->ChangementTape())
            FLundiTape = true;
        else
            ChangementPremierLundi();
    };
    QObject::connect(FEdit1erLundi, &QLineEdit::editingFinished, this, [this] {
        // Qt also ends an input in which nothing was typed, for instance when the focus just
        // passes through the field; the flag lets only a typed change go on.
        if (!FLundiTape)
            return;
        // Lowered before the call: if the confirmation question takes the focus from the field,
        // the input ends a second time, and a flag still raised would start the same change again.
        FLundiTape = false;
        ChangementPremierLundi();
    });
}

// The date field is a child widget, deleted by the QWidget destructor after this body has run and
// the page's own members are gone. A signal arriving then would run code on a page already half
// destroyed.
TFicheParametreEtablissementFeries::~TFicheParametreEtablissementFeries()
{
    // The field ends its input when it loses the focus as the page goes: not to this page any more.
    QObject::disconnect(FEdit1erLundi, nullptr, this, nullptr);
    FEdit1erLundi->OnDateChange = nullptr;
}

void TFicheParametreEtablissementFeries::Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeParametresTemps*()> AMonde)
{
    EnregistrerEcranMonde<TFicheParametreEtablissementFeries>(ARegistre, NomClasse, std::move(AMonde));
}

// Made anew at each call, so a first Monday that has just been changed counts at once. Without
// parameters the year is laid out from today, which still gives the page tabs and days to show.
TCalendrierFeries TFicheParametreEtablissementFeries::Calendrier() const
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    return TCalendrierFeries(temps ? JourDeDate(temps->PremiereDate()) : JourDeDate(FMonde.Aujourdhui()));
}

// Replaces all the tabs and selects AOnglet without drawing the grid; callers follow with
// RemplirListe, which does.
void TFicheParametreEtablissementFeries::ConstruireOnglets(int AOnglet)
{
    const bool enConstruction = FEnConstruction;
    // Removing, adding and selecting tabs all make the tab bar announce a new current tab. The
    // former value is put back at the end rather than false, since the constructor calls this with
    // the flag already up.
    FEnConstruction = true;
    while (FTabSetMois->count() > 0)
        FTabSetMois->removeTab(0);
    for (const QString& titre : Calendrier().TitresOnglets(NomsMois()))
        FTabSetMois->addTab(titre);
    FTabSetMois->setCurrentIndex(AOnglet);
    FEnConstruction = enConstruction;
}

void TFicheParametreEtablissementFeries::MontrerOnglet()
{
    RemplirGrille();
}

void TFicheParametreEtablissementFeries::RemplirGrille()
{
    const TCalendrierFeries calendrier = Calendrier();
    // The tab bar answers -1 when it has no tab; the first month is taken then.
    const int onglet = std::max(0, FTabSetMois->currentIndex());
    TGrilleJoursFeries::TypeDrapeaux drapeaux{};
    // Flags are stored row by row: row 2, column 3 is flag 17. EstJourFerieParmi looks only at the
    // last holiday starting by the day, so FFeries has to be sorted by start date and free of
    // overlaps.
    for (int r = 0; r < TCalendrierFeries::Lignes; ++r)
        for (int c = 0; c < TCalendrierFeries::Colonnes; ++c)
            drapeaux[size_t(r * 7 + c)] = EstJourFerieParmi(FFeries, calendrier.JourCellule(onglet, c, r));
    FGrille->Montrer(calendrier, onglet, drapeaux);
}

// The one place where FFeries is loaded. It is called after each write, refused or not, and
// redraws the grid as well, so list and grid cannot show different holidays.
void TFicheParametreEtablissementFeries::RemplirListe()
{
    const bool enConstruction = FEnConstruction;
    FEnConstruction = true;
    FFeries = FMonde.JoursFeries();
    FListe->clearSelection();
    // Row i shows FFeries[i]; LigneSelectionnee and its callers use the row as an index into
    // FFeries, so the list must not be sorted or filtered on its own.
    FListe->setRowCount(int(FFeries.size()));
    const QString du = TraduireTemps(FMonde, u"SupConstDuDate1", QStringLiteral("Du"));
    const QString au = TraduireTemps(FMonde, u"SupConstAu", QStringLiteral("au"));
    for (int i = 0; i < int(FFeries.size()); ++i) {
        const QString debut = DateCourte(JourDeDate(FFeries[size_t(i)].DateDebut));
        const QString fin = DateCourte(JourDeDate(FFeries[size_t(i)].DateFin));
        const QString bulle = du + QLatin1Char(' ') + debut + QLatin1Char(' ') + au + QLatin1Char(' ') + fin;
        for (int c = 0; c < 2; ++c) {
            auto* cellule = new QTableWidgetItem(c == 0 ? debut : fin);
            cellule->setToolTip(bulle);
            // The table takes ownership of the cell and deletes the one it replaces.
            FListe->setItem(i, c, cellule);
        }
    }
    FEnConstruction = enConstruction;
    RemplirGrille();
}

int TFicheParametreEtablissementFeries::LigneSelectionnee() const
{
    // The selection, not the current cell: the selection signal comes before the current cell
    // follows it.
    const QList<QTableWidgetItem*> selection = FListe->selectedItems();
    const int ligne = selection.isEmpty() ? -1 : selection.first()->row();
    // The size is cast to int so that -1 compares as a negative number; against an unsigned size
    // it would become a huge one. A row beyond the loaded holidays also gives -1.
    return ligne < int(FFeries.size()) ? ligne : -1;
}

void TFicheParametreEtablissementFeries::SelectionListe()
{
    const int ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    // The start date decides the tab: a holiday from 28 October to 3 November shows October.
    // Changing the tab then redraws the grid through the tab bar's signal, so nothing is drawn
    // here.
    const int onglet = Calendrier().OngletDuJour(JourDeDate(FFeries[size_t(ligne)].DateDebut));
    if (onglet != FTabSetMois->currentIndex())
        FTabSetMois->setCurrentIndex(onglet);
}

void TFicheParametreEtablissementFeries::SupprimerJourFerieSelectionne()
{
    const int ligne = LigneSelectionnee();
    if (!FListe->isEnabled() || ligne < 0)
        return;
    // The service is given the holiday's Ident, not its row, which only has meaning for the list
    // as last loaded.
    const uint32_t numero = FFeries[size_t(ligne)].Ident;
    // A refusal has been told with its reason; the list is shown again from the base either way.
    (void)EcrireTemps(FMonde, [&] {
        IPtr<IServiceJourFerie> service = FMonde.ServiceJourFerie();
        // With no service the exception leaves the lambda before any write, and takes the same way
        // through EcrireTemps as one thrown by the service.
        if (!service)
            throw Exception(QStringLiteral("Aucune base n'est ouverte."));
        service->Supprimer(numero);
    });
    FListe->clearSelection();
    RemplirListe();
    FMonde.ActualiserPanneauSemaines(false);
}

// Sends one request per period, so a rectangle over two week rows makes two. If the second is
// refused the first has already been carried out, which is why the list is loaded again after a
// failure too.
void TFicheParametreEtablissementFeries::PeindreFeries(bool AAjouter, const std::vector<TPeriodeJours>& APeriodes)
{
    // One refusal is told once: the periods after it are not sent.
    for (const TPeriodeJours& periode : APeriodes) {
        const TStatut statut = EcrireTemps(FMonde, [&] {
            IPtr<IServiceJourFerie> service = FMonde.ServiceJourFerie();
            if (!service)
                throw Exception(QStringLiteral("Aucune base n'est ouverte."));
            if (AAjouter) {
                uint32_t cree = 0;
                service->Ajouter(DateDeJour(periode.Debut), DateDeJour(periode.Fin), cree);
            } else {
                service->SupprimerPeriode(DateDeJour(periode.Debut), DateDeJour(periode.Fin));
            }
        });
        if (!statut)
            break;
    }
    RemplirListe();
    FMonde.ActualiserPanneauSemaines(false);
}

// Lists what the year starting on ANouveauLundi would lose: holidays, reservation requests and
// student assignments. An empty answer means that nothing is lost, and the caller then asks no
// question. Nothing is changed here.
QString TFicheParametreEtablissementFeries::MessagePertes(int64_t ANouveauLundi) const
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    // Without parameters there is no old start to compare with, so the new one stands in for it.
    const int64_t ancien = temps ? JourDeDate(temps->PremiereDate()) : ANouveauLundi;
    const QString crlf = QStringLiteral("\r\n");
    QString pertes;
    if (TCalendrierFeries::FeriesHorsAnnee(FMonde.JoursFeries(), ANouveauLundi)) {
        // The days the year loses: from the old start to the new one when it moves later, from
        // the new end to the old one when it moves earlier.
        const int64_t debut = ANouveauLundi > ancien ? ancien : ANouveauLundi + TCalendrierFeries::JoursAnnee;
        // When day L moves a week earlier to L - 7, the lost days run from L - 7 + 364 = L + 357
        // to L + 363, the last seven of the old year.
        const int64_t fin = ANouveauLundi > ancien ? ANouveauLundi : ancien + TCalendrierFeries::JoursAnnee - 1;
        const QString francais = QStringLiteral("les jours fériés entre le %s et le %s");
        pertes += QStringLiteral(" - ")
                  + Formater(TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesPerteJoursFeries", francais), francais,
                             {DateCourte(debut), DateCourte(fin)})
                  + crlf;
    }
    if (const uint32_t demandes = FMonde.NombreDemandesReservation()) {
        const QString francais = QStringLiteral("%d demande(s) de réservation");
        pertes += QStringLiteral(" - ")
                  + Formater(TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesPerteDemande", francais), francais,
                             {int32_t(demandes)})
                  + crlf;
    }
    // The last valid date moves by as many days as the first, which keeps the distance between
    // them: with a first date of 46000 and a last of 46300, a new start on 46007 gives 46307.
    // Without parameters the full 364 days are taken.
    const TDateTime derniereDate = temps ? TDateTime(temps->DerniereDateCorrecte().Valeur() - JourDeDate(temps->PremiereDate())
                                                     + double(ANouveauLundi))
                                         : DateDeJour(ANouveauLundi + TCalendrierFeries::JoursAnnee - 1);
    if (FMonde.AffectationsElevesHorsDates(DateDeJour(ANouveauLundi), derniereDate))
        pertes += QStringLiteral(" - ")
                  + TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesPerteAffectationsPromo",
                                  QStringLiteral("les affectations des étudiants hors de la nouvelle année"))
                  + crlf;
    if (pertes.isEmpty())
        return QString();
    return TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesPerteJoursAttention",
                         QStringLiteral("Attention, ce changement vous fera perdre :"))
           + crlf + pertes + crlf
           + TraduireTemps(FMonde, u"EcrParametreEtablissementFeriesContinuer", QStringLiteral("Voulez-vous continuer ?"));
}

// Takes the date in the field, brings it to a Monday, asks before anything is lost, writes it,
// then rebuilds the page from what is stored. It runs once a typed input has ended, or at once for
// a date picked in the calendar.
void TFicheParametreEtablissementFeries::ChangementPremierLundi()
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    // A date of value 0 is treated as no date, and nothing is changed.
    const TDateTime saisie = FEdit1erLundi->Date();
    if (!temps || saisie.Valeur() == 0)
        return;
    const int64_t nouveau = JourDeDate(TMethodesCalendrier::LundiLePlusProche(saisie));
    // Kept as a number before the write, so that no later step depends on the parameters as they
    // were; they are fetched again afterwards.
    const int64_t ancien = JourDeDate(temps->PremiereDate());
    // Done before comparing with the old Monday: a date that leads back to the same Monday writes
    // nothing, but the field must still show that Monday and not the day entered.
    if (nouveau != JourDeDate(saisie))
        FEdit1erLundi->InitDate(DateDeJour(nouveau));
    if (nouveau == ancien)
        return;
    const QString pertes = MessagePertes(nouveau);
    // The question is asked only when there is something to lose. A refusal puts the old Monday
    // back in the field and leaves at once; tabs and list are still right, as nothing was written.
    if (!pertes.isEmpty() && !FMonde.Confirmer(pertes)) {
        FEdit1erLundi->InitDate(DateDeJour(ancien));
        FMonde.ActualiserPanneauSemaines(false);
        return;
    }
    const TStatut statut = EcrireTemps(FMonde, [&] {
        IPtr<IServiceParametresTemps> service = FMonde.ServiceParametresTemps();
        if (!service)
            throw Exception(QStringLiteral("Aucune base n'est ouverte."));
        service->ModifierPremiereDate(DateDeJour(nouveau));
    });
    // The stored first Monday, whatever the service did.
    if (const TParametresTemps* apres = FMonde.ParametresTemps())
        FEdit1erLundi->InitDate(apres->PremiereDate());
    // A new start can change the names and the number of the tabs, from 13 to 12 when it moves
    // into January. The tab of today is selected, held to the first or last one when today is
    // outside the year. This must precede RemplirListe, which draws the selected tab.
    ConstruireOnglets(Calendrier().OngletDuJour(JourDeDate(FMonde.Aujourdhui())));
    RemplirListe();
    // The outcome of the write matters only here; the field, the tabs and the list were refreshed
    // in both cases.
    FMonde.ActualiserPanneauSemaines(statut.EstSucces());
}

} // namespace orv
