#pragma once
// What the course extraction dialog lists of the open base: the resources of each rubric kind,
// the course typologies, groupings and weightings, the durations, the user copies an owner or an
// access may name, the sites and the course families. The program answers it over the open base;
// tests hand a prepared world (MondeExtractionCoursEssai.h).

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

enum class TypeGenreRubrique : uint8_t;

// One line of a list of the dialog: the article it stands for and its text; a colour when the
// line shows one (a subject, a site), invalid otherwise.
struct TElementExtraction
{
    uint32_t Numero = 0;
    QString Libelle;
    QColor Couleur;
    // A room's site colour, drawn as a triangle before its name: invalid for a room without a
    // site, or when the courses do not show their site's colour.
    QColor CouleurSite = QColor();
    // A weighting's two labels, drawn side by side in the weighting list: its reduced fraction and
    // its decimal value; empty for the other elements.
    QString Fraction = QString(), Decimale = QString();
};

// A user copy of the base: every listed copy may own a course; only some may be asked for access.
struct TCopieExtraction
{
    uint32_t Numero = 0;
    QString Nom;
    bool PourAcces = true;
};

struct TFamilleExtraction
{
    QString Nom;
    std::vector<TElementExtraction> SousFamilles;
};

struct IMondeExtractionCours
{
    virtual ~IMondeExtractionCours() = default;
    // The resources (subjects for RubMatiere) a rubric kind may name, in the order shown.
    virtual std::vector<TElementExtraction> Ressources(TypeGenreRubrique AGenre) const = 0;
    virtual std::vector<TElementExtraction> Typologies() const = 0;
    // The course groupings, without the line of the courses without grouping.
    virtual std::vector<TElementExtraction> Regroupements() const = 0;
    // The weightings in rank order.
    virtual std::vector<TElementExtraction> Ponderations() const = 0;
    // A duration of that many places as the user reads it.
    virtual QString DureeEnChaine(uint32_t APlaces) const = 0;
    // The user copies an owner or an access may name, in the base's order.
    virtual std::vector<TCopieExtraction> CopiesUtilisateurs() const = 0;
    // Whether the courses show their site's colour: the site list is shown only then.
    virtual bool AvecSites() const = 0;
    virtual std::vector<TElementExtraction> Sites() const = 0;
    // The families of courses and their sub-families; none hides the family tree.
    virtual std::vector<TFamilleExtraction> Familles() const = 0;
    // The resources (subjects for RubMatiere) the user adds to the list of a rubric kind: the
    // shared selection dialog of that kind, shown beside AControle; none when it is left
    // without a choice.
    virtual std::vector<uint32_t> ChoisirRessources(TypeGenreRubrique AGenre, QWidget* AControle) const
    {
        (void)AGenre;
        (void)AControle;
        return {};
    }
    // The same choice started from a name the user typed into a line of the list: the dialog
    // opens on the line its type-ahead search reaches for ATexte; a single resource when
    // AUneSeule (the typed line held a resource, which the choice replaces).
    virtual std::vector<uint32_t> SaisirRessources(TypeGenreRubrique AGenre, const QString& ATexte, bool AUneSeule,
                                                   QWidget* AControle) const
    {
        (void)AGenre;
        (void)ATexte;
        (void)AUneSeule;
        (void)AControle;
        return {};
    }
};

} // namespace orv
