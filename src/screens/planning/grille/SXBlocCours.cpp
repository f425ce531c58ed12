/*
 * Paints the content of course and booking blocks and answers their hint, colour and text layout
 * questions. A block reaches its data through its parent grid: the grid gives the source, the
 * source gives lines, pictures, colours and flags for the block's course, resource and weeks.
 * Painting first checks that the source exists and that the course is placed, then sets the font,
 * centres the lines and draws them. The order matters, because line height is measured on the
 * painter's current font and CentrerLignes stores the top that RectLigne reads.
 */
#include "screens/planning/grille/SXBlocCours.h"

#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillevue/GeometrieGrille.h"
#include "controls/socle/Couleurs.h"
#include "domain/cours/Cours.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <array>

namespace orv {

namespace {

constexpr TypeCouleurGrille cFondBlocReservation = 0x0D98DE;
constexpr TypeCouleurGrille cFondBadgeSeance = 0x3399FF;
constexpr TypeCouleurGrille cTexteBadgeSeance = 0x990000;

// Blocks whose course is in another state get neither content nor hint.
bool EstPlaceBloc(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

bool EstPublic(TypeGenreRessourceEx AGenre)
{
    return AGenre == TypeGenreRessourceEx::GroupeEx || AGenre == TypeGenreRessourceEx::ClasseEx
           || AGenre == TypeGenreRessourceEx::PartieEx;
}

// Whether the block's grid shows the calls made: its model says so (the call sheet's day), or
// its blocks are dated lessons.
bool AfficheAppels(const TSXGrille& AGrille, const ISourceBlocsCours& ASource)
{
    // A cross-cast: a grid model that does not implement the interface gives null, and the source
    // alone then decides.
    const auto* contexte = dynamic_cast<const IContexteGrilleCours*>(&AGrille.InfoGrille());
    return (contexte != nullptr && contexte->EstAffichageAppels()) || ASource.EstGrilleDatee();
}

// The colour a missing picture is drawn in.
QColor CouleurImageAbsente(const QString& ANom)
{
    // The picture's name selects the colour: "CocheVerte" gives green, "VerrouRougePetit" and
    // "PointRougeEnRelief" give red.
    return ANom.contains(QStringLiteral("Verte")) ? QColor(0, 160, 0) : QColor(220, 0, 0);
}

// Saves the painter's brush, pen and font and puts them back on every way out.
class TSauvegardePeintre
{
public:
    explicit TSauvegardePeintre(QPainter& APainter) : FPainter(APainter) { FPainter.save(); }
    ~TSauvegardePeintre() { FPainter.restore(); }
    TSauvegardePeintre(const TSauvegardePeintre&) = delete;
    TSauvegardePeintre& operator=(const TSauvegardePeintre&) = delete;

private:
    QPainter& FPainter;
};

} // namespace

// Works kind by kind in the order of the user's table, so that table sets the order of the lines.
// Without a table the list is empty and the block shows no text.
QStringList LignesBlocCours(const ISourceBlocsCours& ASource, uint32_t ACours, const TypeRessourceEx& ARessource,
                            const TypeDomaine& ASemaines)
{
    QStringList lignes;
    const TXiInfoAfficheePlanning* infos = ASource.InfosAffichees();
    if (infos == nullptr)
        return lignes;
    const bool public_ = EstPublic(ARessource.Genre);
    for (TypeGenreAAfficher g : infos->ListeGenreAfficher(ARessource.Genre, ASource.SitesActifs())) {
        QStringList e = ASource.Elements(g, ACours, ARessource, ASemaines);
        // Empty elements go first, so they neither take up a line nor count in the size test
        // below.
        e.removeAll(QString());
        if (g == TypeGenreAAfficher::AffMatiere && e.size() > 1)
            e = e.mid(0, 1);
        // A public's block names its classes and other public on one line.
        const bool joints = public_ && (g == TypeGenreAAfficher::AffClasse || g == TypeGenreAAfficher::AffAutrePublic);
        // For a public, classes "3A" and "3B" become the single line "3A, 3B". An empty list is
        // skipped because joining it would add a blank line.
        if (joints && !e.isEmpty())
            lignes << e.join(QStringLiteral(", "));
        else if (!joints)
            lignes << e;
    }
    return lignes;
}

QStringList LignesBlocReservation(const TypeDemandesBloc& ADemandes)
{
    // A single request takes three lines; any other count, 0 included, takes one.
    if (ADemandes.Nombre == 1)
        return {QStringLiteral("Demande de réservation"), ADemandes.DateDemande, ADemandes.Demandeur};
    return {QStringLiteral("%1 Demandes de réservation").arg(ADemandes.Nombre)};
}

// ---------------------------------------------------------------- TSXBlocCustom

TSXGrilleCours* TSXBlocCustom::GrilleCours() const
{
    // Null when the parent is another kind of grid; Source() then returns null too, which is why
    // its callers test it.
    return dynamic_cast<TSXGrilleCours*>(GrilleParente());
}

ISourceBlocsCours* TSXBlocCustom::Source() const
{
    const TSXGrilleCours* g = GrilleCours();
    return g ? g->SourceBlocs() : nullptr;
}

uint32_t TSXBlocCustom::NumeroCours() const
{
    // 0 stands for a block without a course.
    return InfoBloc()->InfoCours ? InfoBloc()->InfoCours->NumeroRef : 0;
}

bool TSXBlocCustom::LireCours(TypeCours& ACours) const
{
    // False in two cases: the block's course information is null or of another type, or Contenu
    // cannot supply the record.
    const auto* ozm = dynamic_cast<const TInfoCoursOzm*>(InfoBloc()->InfoCours);
    return ozm != nullptr && ozm->Contenu(ACours);
}

uint32_t TSXBlocCustom::PremiereSemaine() const
{
    return GetDomaine().PremiereSemaine();
}

QString TSXBlocCustom::ProposerHint(TypeEtatShift, QPoint) const
{
    const ISourceBlocsCours* s = Source();
    TypeCours c;
    // The null test must come first, since AfficheAppels takes the source by reference.
    if (s == nullptr || !AfficheAppels(*GrilleParente(), *s) || !LireCours(c) || !EstPlaceBloc(c))
        return {};
    const uint32_t cours = NumeroCours();
    // A parent course never gets the hint. For the others only the block's first week is looked
    // up, the same test that draws the tick in TSXBlocCours.
    if (s->Parente(cours) != TypeParenteCours::CoursPere && s->AppelFait(cours, PremiereSemaine()))
        return QStringLiteral("L'appel est terminé");
    return {};
}

TypeCouleurGrille TSXBlocCustom::GetCouleurFond() const
{
    return GetCouleurBloc();
}

int32_t TSXBlocCustom::HauteurLigne(const QPainter& APainter) const
{
    return 2 + QFontMetrics(APainter.font()).height();
}

int32_t TSXBlocCustom::TaillePolice() const
{
    TypeOptionsGrillePaint p;
    GrilleParente()->Options().Paint(p);
    return p.TAILLE_POLICE_BLOC;
}

int32_t TSXBlocCustom::NombreLignes(const QPainter& APainter, const TypeRectPixels& AoRect) const
{
    const TypeRectPixels r = GrilleParente()->Geometrie().oToggle(AoRect);
    // Integer division drops a partial line: a height of 50 with lines of 16 gives 3.
    return r.Hauteur() / HauteurLigne(APainter);
}

// Sets LTopDebut, which RectLigne uses, so call it before RectLigne and with the same font and
// rectangle. With a top of 100, a height of 50 and two lines of 16, the text starts at 100 + (50 -
// 32) / 2 = 109. Once the lines fill or exceed the room, it starts at the top and the surplus is
// cut at the bottom.
void TSXBlocCustom::CentrerLignes(const QPainter& APainter, int32_t ANbLignes, const TypeRectPixels& AoRect)
{
    const TypeRectPixels r = GrilleParente()->Geometrie().oToggle(AoRect);
    if (ANbLignes < NombreLignes(APainter, AoRect))
        LTopDebut = r.Top + (r.Hauteur() - ANbLignes * HauteurLigne(APainter)) / 2;
    else
        LTopDebut = r.Top;
}

TypeRectPixels TSXBlocCustom::RectLigne(const QPainter& APainter, const TypeRectPixels& AoRect, int32_t AI) const
{
    const TGeometrieGrille& g = GrilleParente()->Geometrie();
    const TypeRectPixels r = g.oToggle(AoRect);
    const int32_t h = HauteurLigne(APainter);
    return g.oToggle(TypeRectPixels{r.Left, LTopDebut + (AI - 1) * h, r.Right, LTopDebut + AI * h});
}

void TSXBlocCustom::PreparerCanevas(QPainter& APainter, TypeCouleurGrille AFond) const
{
    APainter.setBrush(Qt::NoBrush);
    APainter.setPen(GrilleParente()->Couleur(CouleurTexteSurFond(AFond)));
    QFont police(QStringLiteral("Arial"));
    // Qt refuses point sizes of 0 or less, hence the floor of 1.
    police.setPointSize(std::max(1, TaillePolice()));
    APainter.setFont(police);
}

void TSXBlocCustom::DessinerImage(QPainter& APainter, const QString& ANom, int32_t AX, int32_t AY,
                                  bool ADepuisDroite) const
{
    const ISourceBlocsCours* s = Source();
    QImage image = s ? s->Image(ANom) : QImage();
    const int32_t largeur = image.isNull() ? 8 : image.width();
    // With ADepuisDroite, AX is the right edge: a picture 12 wide at AX = 98 is drawn from 86. A
    // missing picture counts as 8 wide, the side of the square drawn in its place.
    const int32_t x = ADepuisDroite ? AX - largeur : AX;
    if (!image.isNull()) {
        APainter.drawImage(QPoint(x, AY), image);
        return;
    }
    APainter.save();
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(CouleurImageAbsente(ANom));
    APainter.drawRect(x, AY, 8, 8);
    APainter.restore();
}

// ---------------------------------------------------------------- TSXBlocCours

TypeCouleurGrille TSXBlocCours::GetCouleurBloc() const
{
    const ISourceBlocsCours* s = Source();
    // Without a source there is no course to colour by, so the block takes the default colour of
    // the paint options.
    if (s == nullptr) {
        TypeOptionsGrillePaint p;
        GrilleParente()->Options().Paint(p);
        return p.COULEUR_DEFAUT_BLOC;
    }
    return s->CouleurCours(NumeroCours(), GetRessource(), GetDomaine());
}

void TSXBlocCours::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille AFond)
{
    TypeCours c;
    const ISourceBlocsCours* s = Source();
    if (s == nullptr || !LireCours(c) || !EstPlaceBloc(c))
        return;
    TSauvegardePeintre sauvegarde(APainter);
    // Must precede PeindreLignes, which measures its lines with this font.
    PreparerCanevas(APainter, AFond);
    PeindreLignes(APainter, AoRect, AFond);

    const QRect ecran = GrilleParente()->Geometrie().oToggle(AoRect).EnQRect();
    const bool appels = AfficheAppels(*GrilleParente(), *s);
    const uint32_t cours = NumeroCours();
    // QRect::right() is the last pixel inside, so + 1 gives the outer edge and - 2 leaves a small
    // margin. The lock and the call tick share this corner but cannot meet, as they need opposite
    // values of appels.
    if (!appels && c.Etat == TypeEtatCours::Impose)
        DessinerImage(APainter, QStringLiteral("VerrouRougePetit"), ecran.right() + 1 - 2, ecran.top() + 2, true);
    if (s->Parente(cours) != TypeParenteCours::CoursPere) {
        if (!appels && s->CoursProtege(cours))
            DessinerImage(APainter, QStringLiteral("PointRougeEnRelief"), ecran.left(), ecran.top(), false);
        if (appels && s->AppelFait(cours, PremiereSemaine()))
            DessinerImage(APainter, QStringLiteral("CocheVerte"), ecran.right() + 1 - 2, ecran.top(), true);
        const TypeDomaine semaines = GetDomaine();
        // A lesson number belongs to one week, so a block spanning several weeks shows none; a
        // number of 0 also draws nothing.
        if (semaines.NombreSemaines() == 1)
            if (const uint32_t numero = s->NumeroSeance(cours, semaines.PremiereSemaine()); numero > 0)
                PeindreNumeroSeance(APainter, AoRect, numero);
    }
}

void TSXBlocCours::PeindreLignes(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille)
{
    // Source() is dereferenced unchecked: PeindreContenu has already returned if it is null.
    const QStringList lignes = LignesBlocCours(*Source(), NumeroCours(), GetRessource(), GetDomaine());
    CentrerLignes(APainter, int32_t(lignes.size()), AoRect);
    const int32_t max = NombreLignes(APainter, AoRect);
    // Lines are numbered from 1 for RectLigne while the list starts at 0, hence i - 1. The loop
    // stops at the last whole line that fits.
    for (int32_t i = 1; i <= int32_t(lignes.size()) && i <= max; ++i)
        GrilleParente()->oTextRect(APainter, RectLigne(APainter, AoRect, i), lignes[i - 1], false, 2, Qt::AlignVCenter,
                                   Qt::AlignHCenter);
}

void TSXBlocCours::PeindreNumeroSeance(QPainter& APainter, const TypeRectPixels& AoRect, uint32_t ANumero) const
{
    TSXGrille* g = GrilleParente();
    const QRect ecran = g->Geometrie().oToggle(AoRect).EnQRect();
    const int32_t droite = ecran.right() + 1, bas = ecran.bottom() + 1;
    APainter.save();
    APainter.setPen(QColor(Qt::white));
    APainter.setBrush(g->Couleur(cFondBadgeSeance));
    // A right-angled triangle in the bottom right corner. With the edges at 200 and 100, its
    // points are (199, 99), (199, 85) and (175, 99). It is drawn after the text lines and covers
    // them there.
    APainter.drawPolygon(QPolygon({QPoint(droite - 1, bas - 1), QPoint(droite - 1, bas - 15), QPoint(droite - 25, bas - 1)}));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(std::max(1, TaillePolice()));
    police.setBold(true);
    APainter.setFont(police);
    APainter.setBrush(Qt::NoBrush);
    APainter.setPen(g->Couleur(cTexteBadgeSeance));
    g->oTextRect(APainter, g->Geometrie().oToggle(TypeRectPixels{droite - 25, bas - 12, droite - 3, bas - 1}),
                 QString::number(ANumero), false, 2, Qt::AlignVCenter, Qt::AlignRight);
    APainter.restore();
}

// ---------------------------------------------------------------- TSXBlocReservation

TypeCouleurGrille TSXBlocReservation::GetCouleurBloc() const
{
    return cFondBlocReservation;
}

void TSXBlocReservation::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille AFond)
{
    TypeCours c;
    const ISourceBlocsCours* s = Source();
    if (s == nullptr || !LireCours(c) || !EstPlaceBloc(c))
        return;
    TSauvegardePeintre sauvegarde(APainter);
    const uint32_t cours = NumeroCours();
    // Requests are looked up for the block's own resource as well as its course and weeks, so
    // blocks of one course under different resources can show different requests.
    const TypeDemandesBloc demandes = s->Demandes(GetRessource().Numero, cours, GetDomaine());
    const QRect ecran = GrilleParente()->Geometrie().oToggle(AoRect).EnQRect();
    if (c.Etat == TypeEtatCours::Impose)
        DessinerImage(APainter, QStringLiteral("VerrouRougePetit"), ecran.right() + 1 - 2, ecran.top() + 2, true);
    if (s->CoursProtege(cours))
        DessinerImage(APainter, QStringLiteral("PointRougeEnRelief"), ecran.left(), ecran.top(), false);
    // The pictures above need none of this, as DessinerImage sets its own pen and brush; the line
    // layout below does need the font.
    PreparerCanevas(APainter, AFond);
    const QStringList lignes = LignesBlocReservation(demandes);
    CentrerLignes(APainter, int32_t(lignes.size()), AoRect);
    const int32_t max = NombreLignes(APainter, AoRect);
    for (int32_t i = 1; i <= int32_t(lignes.size()) && i <= max; ++i)
        GrilleParente()->oTextRect(APainter, RectLigne(APainter, AoRect, i), lignes[i - 1], false, 2, Qt::AlignVCenter,
                                   Qt::AlignHCenter);
}

} // namespace orv
