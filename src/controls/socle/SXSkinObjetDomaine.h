#pragma once
// The multi-row week-set panel: one week-set editor per row, rows laid out from the bottom
// (row 1 lowest), each with a separator line under it. Rows are numbered from 1.

#include "controls/socle/EditeurDomaine.h"

#include <QFont>
#include <QFrame>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TSXSkinObjetDomaine : public QWidget
{
public:
    explicit TSXSkinObjetDomaine(QWidget* AParent = nullptr);
    ~TSXSkinObjetDomaine() override;

    int NombreDomaines() const { return int(FLignes.size()); }
    // When the count changes and is above 0: that many new editors and separator lines, the
    // lines shown for every row but the first when AvecTraitSeparation is on. An unchanged
    // count keeps the editors.
    void SetNombreDomaines(int ANombre);

    bool AvecTraitSeparation() const { return FAvecTraitSeparation; }
    void SetAvecTraitSeparation(bool AValeur);

    // The editor of row ARang (from 1), nullptr outside.
    TEditeurDomaine* DonnerDomaine(int ARang) const;

    // The separator line of row ARang: height and visibility; a change lays the panel out
    // again.
    int HauteurTraitSeparation(int ARang) const;
    void SetHauteurTraitSeparation(int ARang, int AHauteur);
    bool TraitSeparationVisible(int ARang) const;
    void SetTraitSeparationVisible(int ARang, bool AVisible);
    // The line widget of row ARang (for its geometry), nullptr outside.
    QFrame* TraitSeparation(int ARang) const;

    // Label i goes to row i; the list is kept as given.
    void SetLibelleDomaines(const QStringList& ALibelles);
    const QStringList& LibelleDomaines() const { return FLibelles; }

    // Passed to every row.
    void SetPremierJour(const QString& APremierJour);
    const QString& PremierJour() const { return FPremierJour; }
    void SetSur1Chiffre(bool AValeur);
    bool Sur1Chiffre() const { return FSur1Chiffre; }

    TBevelCut DomaineBevelInner = TBevelCut::bvLowered;
    TBevelCut DomaineBevelOuter = TBevelCut::bvRaised;
    QFont FontInfosMois;
    QFont FontNombres;
    bool InfosMois = false;
    bool BoutonCalendrier2Enabled = true;
    std::function<void()> SurClickBoutonCalendrier2;

    // Lays the rows out from the bottom: the height left by the visible lines is shared among
    // the rows, each row's line directly under it.
    void MettreEnPage();
    // How many times the panel was laid out (a property change that changes nothing does not
    // lay it out).
    int NombreMisesEnPage() const { return FNombreMisesEnPage; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    struct TLigne
    {
        std::unique_ptr<TEditeurDomaine> Editeur;
        std::unique_ptr<QFrame> Trait;
        int HauteurTrait = 1;
        bool TraitVisible = false;
    };
    std::vector<TLigne> FLignes;
    QStringList FLibelles;
    QString FPremierJour;
    bool FSur1Chiffre = false;
    bool FAvecTraitSeparation = false;
    int FNombreMisesEnPage = 0;
};

} // namespace orv
