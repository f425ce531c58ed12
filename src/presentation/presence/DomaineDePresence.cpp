/*
 * Works out, for each resource, the weeks it is present and its minutes per week from the placed
 * courses, and shows them through a fixed pool of reusable controls. CreerObjetsDomaineDePresence
 * comes first: it makes the controls and the holder, without which a rebuild does nothing and
 * lookups answer null, zero or empty. ReconstruireDomainesDePresence then replaces the table and
 * fills it; readers reach a row by resource genre and number. Slot 0 of the pool draws the column
 * header and the later slots the rows, but not while a rebuild runs. All this state sits in one
 * static object.
 */
#include "presentation/presence/DomaineDePresence.h"

#include "business/calendriers/Calendriers.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "platform/rtl/Possede.h"
#include "presentation/presence/AffichageCourant.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/socle/Skin.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/CustomTime.h"

#include <QObject>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

namespace orv {

namespace {

// In hexadecimal these are FFFFFF and 808080; their bytes are equal, so byte order does not
// matter.
constexpr int32_t CouleurFondCellulePresence = 16777215;
constexpr int32_t CouleurNonSelectionCellulePresence = 8421504;

struct TDetenteurDomainesDePresence
{
    bool FAReconstruire = true;
    // Empty until the first rebuild and after LibererDomainesDePresence, so readers must expect
    // null.
    Possede<TXiAffichageDomaineDePresence> Table;
};

struct TEtatDomainesDePresence
{
    Possede<TDetenteurDomainesDePresence> Detenteur;
    std::array<Possede<TSXSkinCustomDomaine>, NombreObjetsDomaineDePresence> Objets;
    // True only while a rebuild runs; the cells are then left alone, because the table is being
    // replaced.
    bool Reconstruction = false;
};

// The state is built on the first call and is the same object for every caller, so addresses
// inside it stay valid between calls.
TEtatDomainesDePresence& EtatPresence()
{
    static TEtatDomainesDePresence etat;
    return etat;
}

// French date settings are passed explicitly, so the text does not follow the user's locale.
// Without time parameters it is empty.
QString PremierJourDeLAnnee(TBaseXiOV& ABase)
{
    if (!ABase.ParametresTemps())
        return QString();
    return DateToStr(ABase.ParametresTemps()->PremiereDate(), FormatSettingsFrancais());
}

bool PreparationPossible()
{
    return !EtatPresence().Reconstruction && EtatPresence().Detenteur;
}

// The course's minutes per week, added on the weeks W of the resource's row.
void AjouterPresence(TXiAffichageDomaineDePresence& ATable, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                     const TypeDomaine& ASemaines, int32_t AMinutes)
{
    // Finds the resource's row or creates it, so several courses add up in one row. With 60
    // minutes on weeks 1 to 3 and 60 more on weeks 3 and 4, the row covers weeks 1 to 4 and week 3
    // holds 120.
    const uint32_t n = ATable.Ajouter(AGenre, ANumeroRessource);
    TypeAffichageDomaineDePresence ligne = ATable.Get(n);
    ligne.DomaineDePresence = TypeDomaine(ligne.DomaineDePresence.Masquee() | ASemaines.Masquee());
    ligne.VolumeHoraire->Ajouter(AMinutes, ASemaines);
    // The row was read into a local copy; without this write the widened weeks would be lost.
    ATable.ModifierArticle(n, ligne);
}

// The class a TD group or option belongs to through the resource relations: the first relation
// whose second resource is the part and whose first resource is a class.
uint32_t ClasseDeLaPartie(TBaseXiOV& ABase, uint32_t APartie)
{
    // Answers 0 when no class is found, which the caller takes as "leave this part out".
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(APartie)) {
        TypeRelationRessources r;
        if (relations->TryGet(n, r) && r.GenreRessource1 == TypeGenreRessource::Classe)
            return r.NumeroRessource1;
    }
    return 0;
}

// Goes through the courses and adds each one to the rows of its resources. Only the teacher and
// class lists lead to rows; for another list genre both flags are false and the table stays empty.
void CalculerDomainesDePresence(TBaseXiOV& ABase, TXiAffichageDomaineDePresence& ATable)
{
    const bool classes = GenreListeRessourcesCourante() == GenreListeClasses;
    const bool professeurs = GenreListeRessourcesCourante() == GenreListeProfesseurs;
    const TParametresTemps* temps = ABase.ParametresTemps();
    // Missing or invalid time parameters become 0, and the return below then avoids a division by
    // zero.
    const uint32_t placesParHeure = temps && temps->PlacesParHeureValides() ? temps->PlacesParHeure() : 0;
    if (placesParHeure == 0)
        return;
    TXiCours* cours = ABase.XiCours();
    TXiRelationCours* relations = ABase.XiRelationCours();
    // The loop moves the course cursor and the walk below works with the others; the guard covers
    // all three, which callers also rely on.
    TGardeCurseur garde({cours->_Courant(), relations->_Courant(), ABase.XiRessource()->_Courant()});
    for (uint32_t numero : cours->NumerosArticles()) {
        TypeCours c;
        // Parent courses are left out, and so are courses in a state other than Impose or Pose.
        if (!cours->TryGet(numero, c) || c.ParenteCours == TypeParenteCours::CoursPere ||
            (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
            continue;
        // The walk over the resources starts from the current course, so the cursor must be on it,
        // even though c already holds its data.
        if (!cours->_Courant()->Acceder(numero))
            continue;
        // Multiplying first keeps the minutes: a duration of 3 at 4 places per hour gives 180 / 4
        // = 45, whereas 3 / 4 alone would give 0.
        const int32_t minutes = int32_t(c.Duree * 60 / placesParHeure);
        ParcourirRessourcesDuCoursCourant(
            ABase,
            [&](void*) {
                TypeRelationCours r;
                // The walk leaves the relation cursor on the relation being visited, and that is
                // where the resource and its weeks are read.
                if (!relations->TryGet(relations->_Courant()->Numero(), r))
                    return false;
                // Only weeks common to course and relation count: weeks 1 to 10 with weeks 5 to 20
                // leave 5 to 10.
                const TypeDomaine semaines = c.DomaineCours & r.DomaineRelation;
                if (semaines.EstVide())
                    return false;
                if ((professeurs && r.Genre == TypeGenreRessource::Professeur) ||
                    (classes && r.Genre == TypeGenreRessource::Classe)) {
                    AjouterPresence(ATable, r.Genre, r.NumeroRessource, semaines, minutes);
                } else if (classes && (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option)) {
                    // A group or option is kept only if it has a class. Its minutes go to its own
                    // row; the class gets a row with no weeks and 0 minutes, so it exists in the
                    // table without counting the group's hours as its own.
                    if (const uint32_t classe = ClasseDeLaPartie(ABase, r.NumeroRessource)) {
                        AjouterPresence(ATable, r.Genre, r.NumeroRessource, semaines, minutes);
                        AjouterPresence(ATable, TypeGenreRessource::Classe, classe, DomaineVide, 0);
                    }
                }
                return false;
            },
            nullptr, false, DomainePlein, true);
    }
}

// The pointer leads into the table itself, so it must not be kept across a rebuild or a release.
const TypeAffichageDomaineDePresence* LigneDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TXiAffichageDomaineDePresence* table = TableDomainesDePresence();
    const uint32_t n = NumeroArticleDomaineDePresence(ABase, ANumeroRessource);
    return table && n ? &table->GetArticle(n)->Contenu : nullptr;
}

// Compares instead of subtracting: the difference of two unsigned numbers wraps when the second is
// larger.
int32_t ComparerNumeros(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Level 1 compares the genre alone, level 2 the number as well. NumeroArticle searches with 2, to
// find one exact resource.
int32_t ParGenreEtNumero(const TypeAffichageDomaineDePresence& A, const TypeAffichageDomaineDePresence& B,
                         int32_t ANiveau)
{
    if (const int32_t r = ComparerNumeros(uint32_t(A.GenreDeRessource), uint32_t(B.GenreDeRessource));
        r != 0 || ANiveau == 1)
        return r;
    return ComparerNumeros(A.NumeroDeRessource, B.NumeroDeRessource);
}

// Serves both as search key and as the start of a new row. VolumeHoraire is not set here, so
// Ajouter must fill it before storing.
TypeAffichageDomaineDePresence MasquePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    TypeAffichageDomaineDePresence m;
    m.GenreDeRessource = AGenre;
    m.NumeroDeRessource = ANumeroRessource;
    return m;
}

} // namespace

// ---- table

TXiAffichageDomaineDePresence::TXiAffichageDomaineDePresence()
    : FIndexParGenreEtNumero(CreerIndex(true, &ParGenreEtNumero))
{
}

// Answers 0 when there is no such row; Ajouter relies on this to decide whether to create one.
uint32_t TXiAffichageDomaineDePresence::NumeroArticle(TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    return FIndexParGenreEtNumero->TrouverNumero(MasquePresence(AGenre, ANumeroRessource), 2);
}

uint32_t TXiAffichageDomaineDePresence::Ajouter(TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    if (const uint32_t n = NumeroArticle(AGenre, ANumeroRessource))
        return n;
    TypeAffichageDomaineDePresence ligne = MasquePresence(AGenre, ANumeroRessource);
    // Each row needs an array of its own, zeroed over all weeks; AjouterPresence adds to it
    // without checking for null.
    ligne.VolumeHoraire = std::make_shared<TFixedArrayOfTypeValeur>();
    ligne.VolumeHoraire->Initialiser(0, DomainePlein);
    return CreerArticle(ligne);
}

// ---- controls and holder

void CreerObjetsDomaineDePresence()
{
    // May be called again: an existing holder and its table are kept, and only the empty slots get
    // a new control.
    TEtatDomainesDePresence& etat = EtatPresence();
    if (!etat.Detenteur)
        etat.Detenteur = FairePossede<TDetenteurDomainesDePresence>();
    for (Possede<TSXSkinCustomDomaine>& objet : etat.Objets) {
        if (objet)
            continue;
        objet = FairePossede<TSXSkinCustomDomaine>();
        // Controls stay hidden until a cell preparation gives them a list and a place.
        objet->hide();
        // A list destroyed with a control still on it deletes the control: the slot lets it go.
        Possede<TSXSkinCustomDomaine>* emplacement = &objet;
        // The slot must release and not reset: the control is already being destroyed, and a reset
        // would delete it a second time. The captured address holds because the slots live in the
        // static state.
        QObject::connect(objet.get(), &QObject::destroyed, [emplacement] { (void)emplacement->release(); });
    }
}

void DetruireObjetsDomaineDePresence()
{
    // Controls are first taken off their lists, so that no list still owns one when it is deleted.
    DernierObjetDomaineDePresence();
    TEtatDomainesDePresence& etat = EtatPresence();
    for (Possede<TSXSkinCustomDomaine>& objet : etat.Objets) {
        if (!objet)
            continue;
        // Disconnected before the reset; otherwise the destroyed signal would call release on the
        // very slot being reset.
        QObject::disconnect(objet.get(), &QObject::destroyed, nullptr, nullptr);
        objet.reset();
    }
    // The table goes with its holder, so pointers to its rows end here too.
    etat.Detenteur.reset();
}

bool DernierObjetDomaineDePresence()
{
    bool resultat = false;
    for (Possede<TSXSkinCustomDomaine>& objet : EtatPresence().Objets) {
        // Overwritten on each turn, so the answer tells whether the last slot holds a control. The
        // other slots are still detached.
        resultat = objet != nullptr;
        if (objet)
            objet->setParent(nullptr);
    }
    return resultat;
}

// Null means either an index outside the pool or a slot whose control has gone.
TSXSkinCustomDomaine* ObjetDomaineDePresence(int ASlot)
{
    if (ASlot < 0 || ASlot >= NombreObjetsDomaineDePresence)
        return nullptr;
    return EtatPresence().Objets[size_t(ASlot)].get();
}

// ---- table

TXiAffichageDomaineDePresence* TableDomainesDePresence()
{
    const Possede<TDetenteurDomainesDePresence>& d = EtatPresence().Detenteur;
    return d ? d->Table.get() : nullptr;
}

void RecreerDomainesDePresence()
{
    // The assignment destroys the previous table, so row pointers taken earlier become invalid.
    if (TDetenteurDomainesDePresence* d = EtatPresence().Detenteur.get())
        d->Table = FairePossede<TXiAffichageDomaineDePresence>();
}

void LibererDomainesDePresence()
{
    // Frees only the table. The holder stays, so a later rebuild still works.
    if (TDetenteurDomainesDePresence* d = EtatPresence().Detenteur.get())
        d->Table.reset();
}

void ReconstruireDomainesDePresence(TBaseXiOV& ABase, const TAvecPatience& APatience)
{
    TDetenteurDomainesDePresence* d = EtatPresence().Detenteur.get();
    if (!d)
        return;
    ExecuterSousPatience(APatience, Txt_(u"SupAffDomaineDePresencePatienceReconstructionAffichage"), [d, &ABase] {
        EtatPresence().Reconstruction = true;
        // Clears the flag in its destructor, so the early return below or an exception cannot
        // leave the cells blocked.
        struct TFinReconstruction
        {
            ~TFinReconstruction() { EtatPresence().Reconstruction = false; }
        } fin;
        d->FAReconstruire = false;
        // The table is replaced before the genre is tested, so a student list ends with an empty
        // table and not with the previous list's rows.
        RecreerDomainesDePresence();
        if (GenreListePrimaireCourante() == TypeGenreListe::GL_Eleve)
            return;
        CalculerDomainesDePresence(ABase, *d->Table);
    });
}

bool ReconstructionDomainesDePresenceEnCours()
{
    return EtatPresence().Reconstruction;
}

// The table is keyed by genre and number, so the genre is looked up in the resource first. An
// unknown resource or a missing table gives 0.
uint32_t NumeroArticleDomaineDePresence(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TXiAffichageDomaineDePresence* table = TableDomainesDePresence();
    TypeRessource r;
    if (!table || !ABase.XiRessource()->TryGet(ANumeroRessource, r))
        return 0;
    return table->NumeroArticle(r.Genre, ANumeroRessource);
}

void DomaineDePresenceRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeDomaine& ADomaine)
{
    const TypeAffichageDomaineDePresence* ligne = LigneDeRessource(ABase, ANumeroRessource);
    // Always written: a resource without a row gets the empty domain, not the caller's old value.
    ADomaine = ligne ? ligne->DomaineDePresence : DomaineVide;
}

// Brings the presence table's cursor onto the row of the current resource. When there is no table
// or no row it answers false and leaves the cursor where it was.
bool AccederDomaineDePresenceRessourceCourante(TBaseXiOV& ABase)
{
    TXiAffichageDomaineDePresence* table = TableDomainesDePresence();
    if (!table)
        return false;
    const uint32_t n = NumeroArticleDomaineDePresence(ABase, ABase.XiRessource()->_Courant()->Numero());
    if (n == 0)
        return false;
    return table->_Courant()->Acceder(n);
}

int32_t MinutesSemaineDomaineDePresence(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource)
{
    const TypeAffichageDomaineDePresence* ligne = LigneDeRessource(ABase, ANumeroRessource);
    // The week is checked before the array is read; weeks count from 1. A 0 answer covers a bad
    // week, a missing row and a week without hours alike.
    if (!ligne || ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return 0;
    return ligne->VolumeHoraire ? ligne->VolumeHoraire->Valeur(ASemaine) : 0;
}

void TexteVolumeSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource, QString& ATexte)
{
    // Minutes become seconds, 90 giving 5400; the widening comes before the multiplication so the
    // product is computed in 64 bits.
    TCustomTime::TempsEnChaine(int64_t(MinutesSemaineDomaineDePresence(ABase, ASemaine, ANumeroRessource)) * 60,
                               QStringLiteral(" "), false, false, ATexte);
}

void TexteSemaineDomaineDePresence(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource,
                                   const TypeDomaine& AIndisponibiliteTotale, QString& ATexte)
{
    // Starts from the week with its dates, then adds each part that applies: volume, total
    // unavailability, holiday. More than one can appear for the same week.
    ATexte = TexteSemaineAvecDates(ABase, ASemaine);
    // A week without presence is told by its minutes: its text depends on the hour character.
    if (MinutesSemaineDomaineDePresence(ABase, ASemaine, ANumeroRessource) != 0) {
        QString volume;
        TexteVolumeSemaine(ABase, ASemaine, ANumeroRessource, volume);
        ATexte += QStringLiteral(" - ") + volume + QLatin1Char(' ') + Txt_(u"SupConstDePresence");
    }
    // A domain holding just this week, used as a mask: a non-empty intersection means the week
    // belongs to the other domain.
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    if (ASemaine >= 1 && ASemaine <= 55 && !(AIndisponibiliteTotale & semaine).EstVide())
        ATexte += QStringLiteral(" - ") + Txt_(u"SupConstTotalementIndispo");
    if (!semaine.EstVide() && !(SemainesFerieesDuDomaine(ABase, DomainePlein) & semaine).EstVide())
        ATexte += QStringLiteral(" - ") + Txt_(u"SupConstTotalementFerie");
}

// ---- cells

void PreparerEnteteDomaineDePresence(TBaseXiOV& ABase, const QRect& ARect, QWidget& AListe)
{
    // During a rebuild, or before the controls exist, the header is left as it is.
    if (!PreparationPossible())
        return;
    TSXSkinCustomDomaine* entete = ObjetDomaineDePresence(0);
    if (!entete)
        return;
    entete->setParent(&AListe);
    entete->SetCellHint(true);
    entete->SetMaskDomaine(DomaineVide);
    // The header starts 3 pixels below the top of its rectangle; the other edges are kept.
    entete->setGeometry(ARect.adjusted(0, 3, 0, 0));
    entete->SetInfosMois(true);
    QFont libelle = entete->FontLibelle();
    libelle.setBold(false);
    entete->SetFontLibelle(libelle);
    entete->SetPremierJourTexte(PremierJourDeLAnnee(ABase));
    // Qt hides a widget when its parent changes, so it has to be shown again after setParent.
    entete->show();
}

void PreparerCelluleDomaineDePresence(TBaseXiOV& ABase, int32_t AValeur, const TypeDomaine& ADomaineDePresence,
                                      const TypeDomaine& AIndisponibiliteTotale,
                                      const TSurAccederInfoFantome& ASurInfoFantome, QWidget& AListe, int ARang,
                                      const QRect& ARect)
{
    // Rank 0 is the header's slot and is refused here. A rank beyond the pool is ignored, so the
    // list cannot draw more rows than there are controls.
    if (!PreparationPossible() || ARang < 1 || ARang >= NombreObjetsDomaineDePresence)
        return;
    TSXSkinCustomDomaine* cellule = ObjetDomaineDePresence(ARang);
    if (!cellule)
        return;
    // The control is reused for different rows and lists, so everything that depends on the row is
    // set again on each call.
    cellule->setParent(&AListe);
    cellule->SetCellHint(true);
    QFont libelle = cellule->FontLibelle();
    libelle.setBold(false);
    libelle.setPointSize(8);
    cellule->SetFontLibelle(libelle);
    cellule->SetValeur(AValeur);
    cellule->SurAccederInfoFantome = ASurInfoFantome;
    // The column may be narrower than its weeks: the editor then shows no cell.
    cellule->setGeometry(ARect);
    cellule->SetMaskDomaine(DomaineVide);
    cellule->SetDomaine(ADomaineDePresence);
    cellule->SetDomaineFond(DomainePlein);
    // Read from the current skin each time, so a change of skin shows the next time the cell is
    // prepared.
    cellule->SetCouleurSelection(CouleurClaireSkinCourant());
    cellule->SetCouleurFond(CouleurFondCellulePresence);
    cellule->SetCouleurNonSelection(CouleurNonSelectionCellulePresence);
    cellule->SetGriserSiInerte(false);
    cellule->SetSeparateursMois(true);
    cellule->SetPremierJourTexte(PremierJourDeLAnnee(ABase));
    // The holiday weeks belong to the base, the crossed-out weeks just below to the resource; they
    // are passed separately.
    cellule->SetDomaineFerie(SemainesFerieesDuDomaine(ABase, DomainePlein));
    cellule->SetDomaineCroixDures(AIndisponibiliteTotale);
    cellule->show();
}

void ReinitialiserDomainesDePresence()
{
    // Removes controls, holder and table together; CreerObjetsDomaineDePresence must run again
    // before the next rebuild can do anything.
    DetruireObjetsDomaineDePresence();
    EtatPresence().Reconstruction = false;
}

} // namespace orv
