/*
 * Shows the stored week of one standard resource as a grid and writes it back after each mouse
 * stroke. FSemaine is the working copy that everything shares: loading fills it through FMonde,
 * drawing reads it, FTrait changes it during a stroke, and the release saves it whole. A change of
 * the combo box or a refused save goes back through the same load, which drops whatever the copy
 * held. FMonde is held by reference and used up to the destructor, so it must outlive the page.
 */
#include "screens/parametres/disponibilites/FicheStandard.h"

#include "business/services/Messages.h"
#include "controls/anciens/CadreLibelles.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/CacheImages.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/parametres/disponibilites/MondeDisponibiliteStandard.h"
#include "screens/parametres/disponibilites/TraitDisponibiliteStandard.h"
#include "screens/planning/config/SaisieDirecteLibelleHoraire.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "values/temps/Domaine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {

namespace {

// The program-wide colours of an unavailability and of a wish.
const QColor CouleurIndisponibilite(0xD4, 0x79, 0x79);
const QColor CouleurVoeu(0x84, 0xC9, 0x84);

// The rows' least height, after the places an hour.
int HauteurMinLigne(uint32_t APlacesParHeure)
{
    // More places an hour mean more rows for the same day, so each row may be lower: 2 places give
    // 15, 4 give 8 and 6 give 7.
    if (APlacesParHeure <= 2)
        return 15;
    return APlacesParHeure <= 4 ? 8 : 7;
}

} // namespace

TFicheStandard::TFicheStandard(QWidget* AProprietaire, IMondeDisponibiliteStandard& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde),
      FTrait(FairePossede<TTraitDisponibiliteStandard>()), FGenrePinceau(AMonde.GenrePinceau())
{
    setObjectName(QString::fromLatin1(NomClasse));
    setWindowTitle(Txt_(u"EcrStandDisponibilites"));
    auto* couche = FairePossede<QVBoxLayout>(this).release(); // owned by the page
    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the page
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(Txt_(u"SupConstDisponibiliteParDefautDes"));
    FPanelTitre->setMinimumHeight(26);
    auto* titre = FairePossede<QHBoxLayout>(FPanelTitre).release();
    titre->setContentsMargins(220, 2, 4, 2);
    FCBChoix = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release(); // owned by its panel
    FCBChoix->setObjectName(QStringLiteral("CBChoix"));
    FCBChoix->InitAddStrComboBox(Txt_(u"SupConstEnseignants1"));
    FCBChoix->InitAddStrComboBox(Txt_(u"SupConstDiplomes2"));
    FCBChoix->InitIndex(FMonde.OngletPromotions() ? 1 : 0);
    titre->addWidget(FCBChoix);
    titre->addStretch();
    couche->addWidget(FPanelTitre);

    // Has no parent yet; addLayout below hands it to the page's layout.
    auto* pinceaux = FairePossede<QHBoxLayout>().release();
    // Builds one pen, a button with its label. The button and label parameters are references to
    // the page's members, so the calls below also set those pointers. The click handler copies
    // AGenre because it outlives this call.
    const auto pinceau = [&](const char* ANomBouton, const char* AImage, const char* ANomLibelle, const char16_t* ACle,
                             TSXbsSkinButton*& ABouton, QLabel*& ALibelle, TypeGenreDisponibilite AGenre) {
        ABouton = ControleNomme<TSXbsSkinButton>(this, ANomBouton); // owned by the page
        ABouton->SetGlyph(DonnerImageDepuisCache(QString::fromLatin1(AImage)));
        ABouton->SetGroupIndex(1);
        ABouton->setFixedSize(26, 26);
        ABouton->OnClick = [this, AGenre] { ChoisirPinceau(AGenre); };
        ALibelle = FairePossede<QLabel>(Txt_(ACle), this).release(); // owned by the page
        ALibelle->setObjectName(QString::fromLatin1(ANomLibelle));
        // A QLabel has no click signal, so the page watches its events and eventFilter chooses the
        // pen.
        ALibelle->installEventFilter(this);
        pinceaux->addWidget(ABouton);
        pinceaux->addWidget(ALibelle);
        pinceaux->addSpacing(20);
    };
    pinceau("BtnIndisponibilites", "PinceauRouge", "LabelDisponibilites", u"SupConstIndisponibilités2",
            FBtnIndisponibilites, FLabelDisponibilites, TypeGenreDisponibilite::GRDisponibilite);
    pinceau("BtnVoeux", "PinceauVert", "LabelVoeux", u"SupConstVoeux1", FBtnVoeux, FLabelVoeux,
            TypeGenreDisponibilite::GRVoeu);
    pinceaux->addStretch();
    couche->addLayout(pinceaux);

    FGrilleStandard = FairePossede<TSXCustomGrille>(this).release(); // owned by the page
    FGrilleStandard->setObjectName(QStringLiteral("GrilleStandard"));
    FGrilleStandard->OnDrawCell = [this](TCustomGrille&, QPainter& P, int C, int L, const QRect& R) {
        DessinerCellule(P, C, L, R);
    };
    // In consultation the mouse handlers are not connected at all, so the mouse cannot start a
    // stroke.
    if (!FMonde.Consultation()) {
        FGrilleStandard->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton ABouton, Qt::KeyboardModifiers,
                                                     const QPoint&, const TCoordonneeGrille& ACellule) {
            // Only the left button starts a stroke. The move and release handlers need no such
            // test, as they do nothing unless a stroke is under way.
            if (ABouton == Qt::LeftButton)
                GrilleStandardMouseDown(ACellule);
        };
        FGrilleStandard->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers,
                                                     const QPoint&, const TCoordonneeGrille& ACellule) {
            GrilleStandardMouseMove(ACellule);
        };
        FGrilleStandard->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers,
                                                   const QPoint&, const TCoordonneeGrille&) { GrilleStandardMouseUp(); };
    }
    couche->addWidget(FGrilleStandard, 1);
    // Connected once the grid and the pen buttons exist, because loading uses them all. The first
    // load is then made explicitly.
    FCBChoix->OnChange = [this] { ChargerGrilleStandard(); };
    ChargerGrilleStandard();
    // Must follow the first load, which sets the FPlacesParJour that the hour titles are built
    // from.
    if (!FMonde.Consultation())
        BrancherLibellesHoraires();
}

void TFicheStandard::BrancherLibellesHoraires()
{
    const TParametresLibelleHeure* libelles = FMonde.LibellesHeure();
    if (!libelles)
        return;
    QStringList titres;
    // The texts in titres are not used afterwards; what matters here is FInfosTitres, which tells
    // what label lies behind each title.
    RemplirTitresHoraires(FMonde.Temps(), FPlacesParJour, titres, &FInfosTitres);
    std::vector<const TInfosLibelleHoraire*> infos;
    // These pointers lead into FInfosTitres, so that member must not be refilled or resized while
    // the label editing may still use them. A title without label information gives a null entry,
    // which keeps the positions in step with the titles.
    for (const std::optional<TInfosLibelleHoraire>& i : FInfosTitres)
        infos.push_back(i ? &*i : nullptr);
    TSaisieDirecteLibelleHoraireSurGrille::Brancher(
        *FGrilleStandard, {libelles, FMonde.ServiceLibelleHeure(), {}}, std::move(infos),
        [this](int AIndice, const QString& ATexte) {
            QStringList& lignes = FGrilleStandard->PanelLignes().Libelles;
            // The new text goes straight into the grid's row titles, so it appears without a
            // reload. An index outside the titles changes nothing.
            if (AIndice >= 0 && AIndice < lignes.size())
                lignes[AIndice] = ATexte;
            FGrilleStandard->update();
        });
}

TFicheStandard::~TFicheStandard()
{
    // The pen is handed back only here, so a change of pen reaches FMonde when the page is
    // destroyed and not before.
    FMonde.DefinirGenrePinceau(FGenrePinceau);
}

void TFicheStandard::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheStandard>(ARegistre, NomClasse, AMonde);
}

TypeRessourceStandard TFicheStandard::GenreRessource() const
{
    // Any index other than 1 counts as teachers, so the order in which the constructor adds the
    // two entries matters.
    return FCBChoix->ItemIndex() == 1 ? TypeRessourceStandard::Promotions : TypeRessourceStandard::Enseignants;
}

void TFicheStandard::Actualiser()
{
    ChargerGrilleStandard();
}

void TFicheStandard::ChargerGrilleStandard()
{
    // A stroke still under way works on FSemaine, which is about to be replaced, so it is ended
    // first.
    FTrait->Terminer();
    const TTempsJoursHoraires temps = FMonde.Temps();
    FPlacesParJour = temps.PlacesParJour;
    PreparerGrilleJoursHoraires(*FGrilleStandard, temps,
                                TypeDomaine(TypeDomaine::BitsIntervalle(1, TypeDomaine::NombreSemainesAnnee)),
                                temps.PlacesParJour, temps.JoursOuvres.Valeur());
    FGrilleStandard->SetMinRowHeight(HauteurMinLigne(temps.PlacesParHeure));
    // The grid must be prepared before this, since its column count gives the size. With 5 columns
    // and 8 places a day the week has 40 words, all zero until the base is read.
    FSemaine.assign(size_t(FGrilleStandard->ColCount()) * FPlacesParJour, 0);
    // An identifier of 0 means there is no standard resource: the week stays blank, and
    // Enregistrer treats a save as not done.
    if (const uint32_t standard = FMonde.RessourceStandard(GenreRessource()); standard != 0)
        FMonde.LireDisponibilites(standard, FSemaine);
    // Choosing the current pen again brings the buttons and the cursor in line with it, which
    // nothing has done yet on the first load.
    ChoisirPinceau(FGenrePinceau);
    FGrilleStandard->viewport()->update();
}

void TFicheStandard::ChoisirPinceau(TypeGenreDisponibilite AGenre)
{
    FGenrePinceau = AGenre;
    FBtnIndisponibilites->SetDown(AGenre == TypeGenreDisponibilite::GRDisponibilite);
    FBtnVoeux->SetDown(AGenre == TypeGenreDisponibilite::GRVoeu);
    AppliquerCurseur();
}

void TFicheStandard::AppliquerCurseur()
{
    // The skin has no brush cursors here: the cross paints unavailabilities, the hand wishes.
    if (FMonde.Consultation())
        FGrilleStandard->SetGrilleCursor(QCursor(Qt::ForbiddenCursor));
    else
        FGrilleStandard->SetGrilleCursor(QCursor(FGenrePinceau == TypeGenreDisponibilite::GRDisponibilite
                                                     ? Qt::CrossCursor
                                                     : Qt::PointingHandCursor));
}

bool TFicheStandard::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // A click on a pen's label chooses that pen.
    if (AEvenement->type() == QEvent::MouseButtonPress) {
        if (AObjet == FLabelDisponibilites)
            ChoisirPinceau(TypeGenreDisponibilite::GRDisponibilite);
        else if (AObjet == FLabelVoeux)
            ChoisirPinceau(TypeGenreDisponibilite::GRVoeu);
    }
    // The press is not consumed: after choosing the pen it goes on to the base class like any
    // other event.
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvenement);
}

uint32_t TFicheStandard::Mot(int AColonne, int ALigne) const
{
    const uint32_t place = TTraitDisponibiliteStandard::Place({AColonne, ALigne}, FPlacesParJour);
    // A cell that falls outside the loaded week reads as 0, that is, as free.
    return place < FSemaine.size() ? FSemaine[place] : 0;
}

void TFicheStandard::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect)
{
    const TypeDrapeauxOccupation d = DrapeauxOccupation(Mot(AColonne, ALigne));
    // The unavailability is tested first, so a word that carries both flags is painted in its
    // colour and the wish does not show.
    const QColor fond = d.Indisponible ? CouleurIndisponibilite
                        : d.Voeu       ? CouleurVoeu
                                       : FGrilleStandard->Color();
    APeintre.fillRect(ARect, fond);
}

// ---- a stroke

void TFicheStandard::GrilleStandardMouseDown(const TCoordonneeGrille& ACellule)
{
    // Consultation is tested again although the handlers are not connected then, because this
    // method is public and can be called directly. The place test keeps a stroke from starting
    // outside the week.
    if (FMonde.Consultation() || TTraitDisponibiliteStandard::Place(ACellule, FPlacesParJour) >= FSemaine.size())
        return;
    FTrait->Commencer(FSemaine, FPlacesParJour, ACellule, FGenrePinceau);
    FGrilleStandard->viewport()->update();
}

void TFicheStandard::GrilleStandardMouseMove(const TCoordonneeGrille& ACellule)
{
    // A move to a negative column or row is ignored, so the stroke keeps the extent it had at the
    // last valid cell.
    if (!FTrait->EnCours() || ACellule.Colonne < 0 || ACellule.Ligne < 0)
        return;
    const TRectangleGrille r = FTrait->Deplacer(FSemaine, ACellule);
    // A negative column in the result means there is nothing to redraw; otherwise only the
    // rectangle given by the stroke is repainted.
    if (r.HautGauche.Colonne >= 0)
        FGrilleStandard->InvalidateGrilleRect(r);
}

void TFicheStandard::GrilleStandardMouseUp()
{
    // A release without a stroke, for instance after a press outside the week, must not save
    // anything.
    if (!FTrait->EnCours())
        return;
    // The stroke is closed before the save, so a move that arrives during it no longer changes the
    // week being written.
    FTrait->Terminer();
    FGrilleStandard->viewport()->update();
    Enregistrer();
}

void TFicheStandard::Enregistrer()
{
    const uint32_t standard = FMonde.RessourceStandard(GenreRessource());
    bool enregistre = false;
    TStatut refus;
    FMonde.Patienter(Txt_(u"EcrStandVeuillezPatienter"), [&] {
        if (standard != 0)
            refus = FMonde.EcrireDisponibilites(standard, FSemaine);
        // The identifier is tested here as well, so that without a standard resource the save
        // counts as not done, whatever the untouched status says.
        enregistre = standard != 0 && refus;
    });
    if (enregistre)
        return;
    // The grid never shows what the base does not hold. The resource wrappers' own "no reason"
    // text is not a reason: the line is then told alone.
    FMonde.Message(TexteAvecRaison(Txt_(u"EcrStandEnregistrementIncomplet"),
                                   RaisonDonnee(refus, services::MsgEchecServiceSansRaison())),
                   QString());
    ChargerGrilleStandard();
}

} // namespace orv
