#pragma once
// The course starts on paper: one list per teacher or promotion, under the resource's name, with
// the printed columns of the course-start list kind (element, first and last date, duration,
// sessions, and the period drawn on a ruler of the school year: the month bands with their
// names in the title row, each line's weeks over bands without names). A resource without
// course starts prints "Aucun cours défini." under its name. Each resource is its own document,
// and starts a new page when asked.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDebutCours>(source, catalogue, couleurs);
//   imp.Init(ressources);   // before every print or preview
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "printing/listesimprimables/ImprimableListeDe.h"
#include "printing/listesimprimables/ImprimableListeTitree.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/coursderessource/OptionsDebutCours.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TAffichageDebutCours;
class TCatalogueColonnes;
class TImpressionReglette;

// The course-start columns, numbered as the list kind's name table.
enum class TypeColonneDebutCours : int32_t {
    ColBidonDC,
    ColPromoDC,
    ColMatiereDC,
    ColDebutDC,
    ColPeriodeDC,
    ColFinDC,
    ColDureeDC,
    ColNbSeanceDC,
};

// A name the table does not hold is ColBidonDC.
TypeColonneDebutCours ColonneDebutCoursDeNom(const QString& ANom);

// What the course starts read of the base for one resource.
class ISourceDebutCours
{
public:
    virtual ~ISourceDebutCours() = default;
    // The resource's course-start lines (a promotion's parts' too when the user's components of
    // classes are off).
    virtual Possede<TAffichageDebutCours> LignesDeRessource(uint32_t ARessource) = 0;
    // The resource's name as the user's labels want it (the list's heading).
    virtual QString NomRessource(uint32_t ARessource) const = 0;
    // The name of the resource's own document (its unique key, words separated by spaces).
    virtual QString NomDocument(uint32_t ARessource) const = 0;
    // The Monday of the school year's first week.
    virtual TDateTime PremiereDate() const = 0;
};

class TListeDeDebutCours : public TListe
{
public:
    TListeDeDebutCours(uint32_t ARessource, bool ASautPage, ISourceDebutCours& ASource);
    ~TListeDeDebutCours() override;

    uint32_t NumeroRessource() const { return FNumeroRessource; }
    bool EstTableVide() const { return FEstTableVide; }
    const TAffichageDebutCours& Table() const { return *FTableAffichage; }
    // The line of the current position (from 1); false outside the lines.
    bool AccederLigneCourante(int32_t& ALigne) const;
    // The heading: the resource's name, with the continuation mark once rows went on an earlier
    // page.
    QString StrRessourcesEnChaine() const;

    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    QString GetNomDocument() const override;

private:
    uint32_t FNumeroRessource;
    bool FEstTableVide = false;
    Possede<TAffichageDebutCours> FTableAffichage;
    QString FNom;
    QString FNomDocument;
};

class TImprimableDebutCours : public TImprimableListeDe<TListeDeDebutCours, TOptionsDebutCours, TImprimableListeTitree>
{
public:
    // The source and the catalogue outlive the printable.
    TImprimableDebutCours(TRapport& ARapport, ISourceDebutCours& ASource, const TCatalogueColonnes& ACatalogue,
                          TCouleursDebutCours ACouleurs);
    ~TImprimableDebutCours() override;

    void Init(std::vector<uint32_t> AListeRessources);
    TOptionsDebutCours& OptionsDebutCours() const { return Options(); }
    // A period column is printed (known once the columns of a list are defined).
    bool AvecColonnePeriode() const { return FAvecColPeriode; }
    // The printed columns of the current list, in order.
    std::vector<TypeColonneDebutCours> ColonnesImprimees() const { return FColonnes; }

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    void ImprimerLigne(TBlocImpression& ABloc, const TListeDeDebutCours& AListe, int32_t ALigne);

    ISourceDebutCours& FSource;
    const TCatalogueColonnes& FCatalogue;
    std::vector<uint32_t> FListeRessources;
    std::vector<TypeColonneDebutCours> FColonnes;
    bool FAvecColPeriode = false;
    Possede<TImpressionReglette> FImprimeReglette;
};

} // namespace orv
