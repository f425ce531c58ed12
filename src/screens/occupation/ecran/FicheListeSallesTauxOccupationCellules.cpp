// The cells of the occupancy list: their texts and how they are set out, their hints, which of
// them open the course detail on a double-click, and the deploy button of a class's name.
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/parcours/Parcours.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QCursor>
#include <QLabel>
#include <QStringList>

#include <utility>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool EstPartie(const TypeRessource& ARessource)
{
    return ARessource.Genre == G::TD || ARessource.Genre == G::Option;
}

// A room record that gathers a single room counts as a plain room, so the group suffixes and the
// group hint start at two rooms.
bool EstGroupe(const TypeRessource& ARessource)
{
    return ARessource.Genre == G::Salle && ARessource.NombreSalles > 1;
}

// The texts of a cell that carry nothing to detail.
bool TexteSansDetail(const QString& ATexte)
{
    // The test compares whole display texts, so it must see the text before a room group's "/n" is
    // added: "F" is refused, while "F/4" would pass for a value.
    return ATexte.isEmpty() || ATexte == QStringLiteral("F") || ATexte == QStringLiteral("I")
           || ATexte == QStringLiteral("-") || ATexte == QStringLiteral("?");
}

// Week 0 stands for no week here and gives an empty domain instead of one holding a false week
// number.
TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    if (ASemaine != 0)
        d.Ajouter(ASemaine);
    return d;
}

} // namespace

QString TFicheListeSallesTauxOccupation::TexteCellule(const QString& AColonne, uint32_t ARang, bool& ARouge) const
{
    // Cleared first, so that each early return below leaves the caller's flag at false.
    ARouge = false;
    const TModeleOccupation& m = FMonde.Modele;
    if (ARang == 0) {
        // The weekly totals.
        if (!AColonne.startsWith(QStringLiteral("Occ")))
            return QString();
        // The digits after "Occ" are the week column's number: "Occ7" gives 7, which the model
        // turns into a week. Text that is not a number gives 0.
        const uint32_t semaine = m.SemaineDeColonne(AColonne.mid(3).toUInt());
        // A column with no week shows "?", a text that HintCellule turns into no hint and
        // TexteSansDetail refuses for the detail.
        return semaine == 0 ? QStringLiteral("?") : m.StrTotalOccupationHebdomadaire(semaine);
    }
    const uint32_t r = RessourceDeRang(ARang);
    if (r == 0)
        return QString();
    TypeRessource ressource;
    // A failed lookup does not end the function: the model is still asked for its texts by
    // resource number, and only the room-group suffixes need the record.
    const bool existe = FMonde.Base.XiRessource()->TryGet(r, ressource);
    if (AColonne == QStringLiteral("Nom")) {
        // The program's own naming function comes first when it is set; the name in the table is
        // the fallback.
        QString nom = FMonde.NomRessource ? FMonde.NomRessource(r) : ressource.Nom;
        // A room group tells how many rooms it gathers.
        if (existe && EstGroupe(ressource))
            nom += QStringLiteral(" (%1)").arg(ressource.NombreSalles);
        return nom;
    }
    if (AColonne == QStringLiteral("Total"))
        return m.TexteOccupationPeriode(r);
    if (AColonne.startsWith(QStringLiteral("Occ"))) {
        // The model sets the red flag for its own reasons; the next line adds "F" cells to them. A
        // group of 8 rooms with the text "5" then reads "5/8", while "F", "I", "-" and "?" stay
        // bare, so that the exact comparisons made on this text elsewhere still match.
        QString t = m.TexteOccupationSemaine(r, AColonne.mid(3).toUInt(), ARouge);
        ARouge = ARouge || t == QStringLiteral("F");
        // A room group's rooms in use at once, out of its rooms.
        if (existe && EstGroupe(ressource) && !TexteSansDetail(t))
            t += QStringLiteral("/") + QString::number(ressource.NombreSalles);
        return t;
    }
    return QString();
}

// A class has a deploy button when the settings include the parts of classes and it has at least
// one part. Drawing and clicking both go through this test, so a button that is not drawn does not
// answer a click.
bool TFicheListeSallesTauxOccupation::ClasseAvecBouton(uint32_t ARessource) const
{
    TypeRessource ressource;
    if (!FMonde.Base.XiRessource()->TryGet(ARessource, ressource) || ressource.Genre != G::Classe
        || !FMonde.Parametres.GetAvecComposantes(G::Classe))
        return false;
    return !FMonde.Base.RequetesRessources()->ListePartiesDeRessourceNumero(ARessource, false).empty();
}

TypeMiseEnFormeSemaine TFicheListeSallesTauxOccupation::MiseEnForme(const QString& AColonne, uint32_t ARang) const
{
    TypeMiseEnFormeSemaine m;
    const uint32_t r = RessourceDeRang(ARang);
    if (r == 0)
        return m;
    if (AColonne == QStringLiteral("Nom")) {
        // Even ranks get this flag and odd ones do not, so it alternates down the list and belongs
        // to the row's position, not to its resource: a new sort can change it for the same
        // resource.
        m.NonEditable = ARang % 2 == 0;
        TypeRessource ressource;
        if (!FMonde.Base.XiRessource()->TryGet(r, ressource))
            return m;
        if (ressource.Genre == G::Classe) {
            m.Retrait = Disposition.RetraitClasse;
            m.AvecBouton = ClasseAvecBouton(r);
            // The unfolded state is looked up only for a class with a button. The program's own
            // state comes first, and the base's display state serves when no such function is set.
            if (m.AvecBouton)
                m.Deploye = FMonde.EstDeployee ? FMonde.EstDeployee(r)
                                               : FMonde.Base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(r, false);
        } else if (EstPartie(ressource)) {
            m.Retrait = Disposition.RetraitPartie;
            m.Italique = true;
            TypePartition partition;
            // Partition number 0 means the part belongs to none; the coloured square then keeps
            // its default.
            const uint32_t p = FMonde.Base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(r);
            if (p != 0 && FMonde.Base.XiPartition()->TryGet(p, partition))
                m.CouleurCarre = int32_t(partition.CouleurParties);
        } else if (ressource.Genre == G::Salle && FMonde.Base.RequetesSalles()->NumeroGroupeDeSalles(r) != 0) {
            // A room inside a group is indented and in italics like a part, but less deeply. A
            // room outside any group, or the group itself when it has no parent group, keeps the
            // default layout.
            m.Retrait = Disposition.RetraitMembre;
            m.Italique = true;
        }
        return m;
    }
    if (AColonne.startsWith(QStringLiteral("Occ"))) {
        bool surOccupe = false;
        // Asks the model directly rather than TexteCellule, which also raises its flag for "F" and
        // may add "/n" to the text; here the flag must be the model's own.
        const QString t = FMonde.Modele.TexteOccupationSemaine(r, AColonne.mid(3).toUInt(), surOccupe);
        m.Indisponible = t == QStringLiteral("I");
        // Bold marks a cell the model flags, except a holiday: "F" stays in normal weight although
        // TexteCellule reports it as red.
        m.Gras = surOccupe && t != QStringLiteral("F");
    }
    return m;
}

QString TFicheListeSallesTauxOccupation::HintCellule(const QString& AColonne, uint32_t ARang) const
{
    bool rouge = false;
    const QString texte = TexteCellule(AColonne, ARang, rouge);
    // Rank 0 is the totals row, whose hint is the figure itself, apart from "F", which is
    // explained, and "?", which has no hint.
    if (ARang == 0) {
        if (texte == QStringLiteral("F"))
            return Txt_(u"EcrSalleTauxOccupationConventionFerie");
        return texte == QStringLiteral("?") ? QString() : texte;
    }
    // The hint repeats the full name, room count included, which is useful when the column cuts
    // it.
    if (AColonne == QStringLiteral("Nom"))
        return texte;
    if (!AColonne.startsWith(QStringLiteral("Occ")))
        return QString();
    // Holidays and unavailability are tested before the room group, so a group's closed week
    // explains the closure and not the "/n" figure.
    if (texte == QStringLiteral("F"))
        return Txt_(u"EcrSalleTauxOccupationConventionFerie");
    if (texte == QStringLiteral("I"))
        return Txt_(u"EcrSalleTauxOccupationConventionIndisponible");
    TypeRessource ressource;
    if (FMonde.Base.XiRessource()->TryGet(RessourceDeRang(ARang), ressource) && EstGroupe(ressource))
        return Txt_(u"EcrSalleTauxOccupationHintGroupeSalle");
    return QString();
}

bool TFicheListeSallesTauxOccupation::CelluleOuvreDetail(const QString& AColonne, uint32_t ARang) const
{
    // Without a computed display there are no figures to detail, whatever the cell.
    if (!FMonde.Modele.Affichage())
        return false;
    bool rouge = false;
    // Rank 0 is accepted here as the weekly totals; any other rank must still name a resource.
    if (AColonne.startsWith(QStringLiteral("Occ")))
        return (ARang == 0 || RessourceDeRang(ARang) != 0) && !TexteSansDetail(TexteCellule(AColonne, ARang, rouge));
    // The "Total" column has no detail at rank 0. Elsewhere the resource must have a line in the
    // display, a total that is not negative and a text to show.
    if (AColonne == QStringLiteral("Total") && ARang != 0) {
        TypeAffOccupation ligne;
        return FMonde.Modele.TrouverOccupationRessource(RessourceDeRang(ARang), ligne) && ligne.Total >= 0
               && !TexteCellule(AColonne, ARang, rouge).isEmpty();
    }
    return false;
}

bool TFicheListeSallesTauxOccupation::OuvrirDetail(const QString& AColonne, uint32_t ARang)
{
    // The cell is checked again here, so callers can pass any column and rank, even an empty
    // column name.
    if (!CelluleOuvreDetail(AColonne, ARang))
        return false;
    const TModeleOccupation& m = FMonde.Modele;
    // A resource total covers the whole period of the settings; a week cell or weekly total covers
    // its single week.
    const TypeDomaine semaines = AColonne == QStringLiteral("Total")
                                     ? m.Reglages().Domaine
                                     : SemaineSeule(m.SemaineDeColonne(AColonne.mid(3).toUInt()));
    // Resource 0 asks the model for the totals row. The result is a local copy of the courses and
    // their domains, still there while the detail is open.
    const TModeleOccupation::TDetailCours detail = m.DetailCours(ARang == 0 ? 0 : RessourceDeRang(ARang), semaines);
    // A cell can show a value and still have no course; nothing is opened or recomputed then.
    if (detail.Cours.empty())
        return false;
    const TParametresOccupation& o = ParametresOccupation(FMonde.Base);
    if (FMonde.DetailCours)
        FMonde.DetailCours(detail.Cours, detail.Domaines, o.FOccupationCompterJoursFeries,
                           o.FOccupationCompterCoursNonPlaces);
    // The window may have changed the courses.
    ActualiserListe();
    return true;
}

void TFicheListeSallesTauxOccupation::BasculerDeploiement(uint32_t ARang)
{
    // The resource is read from the rank before anything changes. The refresh below can add or
    // remove rows, so a rank kept from before this call may then name another resource.
    const uint32_t r = RessourceDeRang(ARang);
    if (r == 0 || !ClasseAvecBouton(r) || !FMonde.BasculerDeploiement)
        return;
    FMonde.BasculerDeploiement(r);
    ActualiserListe();
}

QString TFicheListeSallesTauxOccupation::ColonneSousPoint(TSXSkinListe* AListe, int32_t AX, int32_t AY,
                                                          uint32_t& ARang) const
{
    // Rank 0 is returned both for a point outside the cells and for the totals list, so callers
    // tell the two apart by the column name, which is empty outside.
    ARang = 0;
    const TListCoord c = AListe->Liste()->MouseCoord(AX, AY);
    if (c.X < 0 || c.Y < 0)
        return QString();
    const bool totaux = AListe == FListeTotaux;
    if (!totaux) {
        if (c.Y < AListe->Liste()->FixedRows())
            return QString();
        // Grid rows count the title rows, ranks do not: with one title row, grid row 1 is rank 1
        // and grid row 5 is rank 5.
        ARang = uint32_t(c.Y - AListe->Liste()->FixedRows() + 1);
    }
    // Grid columns count from 0 and displayed column names from 1.
    return AListe->Liste()->NomColonneAffichee(c.X + 1);
}

// The hints, the pointing cursor over the cells that open the course detail, the press that
// unfolds a class and the double-click that opens the detail.
void TFicheListeSallesTauxOccupation::Relier(TSXSkinListe* AListe, bool ATotaux)
{
    if (!ATotaux) {
        // A paint stands the resource table on each row's resource in turn, the program's current
        // articles kept around it.
        AListe->SurSauverPointeurs = [this](TSXSkinListe*) {
            // Saving and restoring choose between the program's functions and the table's cursor
            // by the same kind of test; the two functions must be set together, or a save would be
            // undone by the wrong restore.
            if (FMonde.SauverArticlesCourants)
                FMonde.SauverArticlesCourants();
            else
                FMonde.Base.XiRessource()->_Courant()->Sauver();
        };
        AListe->SurRestaurerPointeurs = [this](TSXSkinListe*) {
            if (FMonde.RestaurerArticlesCourants)
                FMonde.RestaurerArticlesCourants();
            else
                (void)FMonde.Base.XiRessource()->_Courant()->Restaurer();
        };
        const auto acceder = [this](TSXSkinListe* AListeSource, const TListCoord& ACellule) {
            // The title rows give a rank of 0 or less and leave the cursor where it is.
            const int32_t rang = ACellule.Y - AListeSource->Liste()->FixedRows() + 1;
            if (const uint32_t r = rang > 0 ? RessourceDeRang(uint32_t(rang)) : 0u; r != 0)
                (void)FMonde.Base.XiRessource()->_Courant()->Acceder(r);
        };
        // The same function serves for the first row and the following ones, since it finds the
        // resource from the cell's own row and does not rely on the row before.
        AListe->SurAccederAuPremier = acceder;
        AListe->SurAvancer = acceder;
    }
    AListe->SurAccederHint = [this, ATotaux](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        if (!FMonde.Modele.Affichage())
            return QString();
        // The totals list passes rank 0 whatever its row, which is how HintCellule recognises the
        // weekly totals.
        return HintCellule(ANomCol, ATotaux ? 0u : uint32_t(std::max(0, ALigne)));
    };
    // The names show their hint only when cut; the week cells and totals always.
    AListe->SurAutoriserHint = [](TSXSkinListe*, int32_t, const QString& ANomCol) {
        return ANomCol != QStringLiteral("Nom");
    };
    AListe->OnMouseMove = [this](TSXSkinListe* AListeSource, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        // The cell's text is worked out again on every mouse move, so CelluleOuvreDetail and what
        // it calls should stay quick.
        uint32_t rang = 0;
        const QString colonne = ColonneSousPoint(AListeSource, AX, AY, rang);
        AListeSource->Liste()->viewport()->setCursor(CelluleOuvreDetail(colonne, rang) ? CurseurPartage(CurseurDoubleClic)
                                                                                          : QCursor(Qt::ArrowCursor));
    };
    AListe->OnMouseLeave = [](TSXSkinListe* AListeSource) {
        AListeSource->Liste()->viewport()->setCursor(QCursor(Qt::ArrowCursor));
    };
    AListe->OnMouseDown = [this](TSXSkinListe* AListeSource, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                 int32_t AY) {
        // The double-click handler receives no position, so each press records its cell, whatever
        // the button and before any early return. A press on a title records an empty name, which
        // makes a following double-click do nothing.
        FColonneClic = ColonneSousPoint(AListeSource, AX, AY, FRangClic);
        if (ABouton != Qt::LeftButton || FColonneClic != QStringLiteral("Nom") || FRangClic == 0)
            return;
        const TListCoord c = AListeSource->Liste()->MouseCoord(AX, AY);
        const QRect cellule = AListeSource->Liste()->CellRect(c.X, c.Y);
        // The button's zone includes its left edge and excludes its right one: for a cell starting
        // at 0 and a width of 15, x from 0 to 14. Rows without a button are turned away by
        // BasculerDeploiement.
        if (AX >= cellule.left() && AX < cellule.left() + Disposition.LargeurBoutonDeploiement)
            BasculerDeploiement(FRangClic);
    };
    AListe->OnDblClick = [this](TSXSkinListe*) {
        if (!FColonneClic.isEmpty())
            OuvrirDetail(FColonneClic, FRangClic);
    };
}

void TFicheListeSallesTauxOccupation::MettreAJourCompteur()
{
    const TypeGenreListe genre = GenreListe();
    // The first number is the extracted and visible resources, the second all visible ones: 12 out
    // of 30 gives "12 / 30" in the label and "12/30" in the hint.
    const auto paire = [this](G AGenre, const QString& ASeparateur) {
        return QString::number(NombreRessourcesDeGenre(FMonde.Base, AGenre, 2)) + ASeparateur
               + QString::number(NombreRessourcesDeGenre(FMonde.Base, AGenre, 1));
    };
    QString texte, hint;
    // Classes show three pairs in a fixed order, such as "12 / 30 - 4 / 10 - 0 / 5", and the hint
    // names each. A list of any other genre than those handled here gets an empty counter.
    if (genre == TypeGenreListe::GL_Classe) {
        QStringList textes, hints;
        for (const auto& [g, cle] : {std::pair{G::Classe, u"SupConstDiplomes2"}, std::pair{G::TD, u"SupConstTd2"},
                                     std::pair{G::Option, u"SupConstOptions1"}}) {
            textes << paire(g, QStringLiteral(" / "));
            hints << Txt_(cle) + QStringLiteral(" : ") + paire(g, QStringLiteral("/"));
        }
        texte = textes.join(QStringLiteral(" - "));
        hint = hints.join(QStringLiteral(" - "));
    } else if (genre == TypeGenreListe::GL_Professeur || genre == TypeGenreListe::GL_Salle) {
        texte = paire(genre == TypeGenreListe::GL_Salle ? G::Salle : G::Professeur, QStringLiteral(" / "));
    }
    // Read before the caption changes, to compare with the width after it; the lists are laid out
    // again only when the two differ.
    const int largeur = FListeNoms->LibelleExtraction().Width();
    FListeNoms->LibelleExtraction().SetCaption(texte);
    if (QLabel* l = FListeNoms->LibelleExtraction().Label())
        l->setToolTip(hint);
    // A counter grown wider widens the names list.
    if (FListeNoms->LibelleExtraction().Width() != largeur)
        Disposer();
}

} // namespace orv
