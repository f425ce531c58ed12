#pragma once
// For tests only: a list print dialog's world (one over TServicesImpressionListeEssai) given an
// empty test base whose print-format service keeps the templates in memory and a print catalogue
// that declares the dialog's key, so that the print format dialog applies a template; and the
// columns the print panel's transfer control prints, by name.
//
//   test::TMondeModelesEssai<TMondeEssai> monde(QStringLiteral("ImpEleveListe"));
//   (void)monde.Service->Format(QStringLiteral("Rentrée"), TFormatsImpression::DocumentFormat(arbre));
//
// Threads: the user-interface thread only.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/selection/SXSkinTransfert.h"
#include "core/objet/IPtr.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/formats/FicheFormatImpression.h"

#include <QString>
#include <QStringList>

namespace orv::test {

template <class TMonde>
class TMondeModelesEssai : public TMonde
{
public:
    explicit TMondeModelesEssai(const QString& ACle)
    {
        Catalogue_ = CreerPartage<TDefinitionImpressionOV>();
        (void)Catalogue_->DeclarerCleProprietes(ACle);
    }
    TContexteFicheFormatImpression ContexteFormatImpression() override
    {
        TContexteFicheFormatImpression c;
        c.Formats = &Formats;
        c.Table = F.Base->XiFormatImpression();
        c.Catalogue = Catalogue_.get();
        c.ColonnesVersReglages = [this](TypeEnumereListe AListe, TProprietes& AReglages) {
            TInfosColonneImp::ColonnesDeTableVersProprietes(this->Catalogue, this->TrisImp, AListe, AReglages);
        };
        c.ReglagesVersColonnes = [this](TypeEnumereListe AListe, const TProprietes& AReglages) {
            TInfosColonneImp::ColonnesDeProprietesVersTable(this->Catalogue, this->TrisImp, AListe, AReglages);
        };
        return c;
    }

    TBaseEssaiVide F;
    IPtr<TServiceFormatsEssai> Service = CreerPartage<TServiceFormatsEssai>(*F.Base);
    TFormatsImpression Formats{Service->Contexte(1, 42)};
    IPtr<TDefinitionImpressionOV> Catalogue_;
};

// The catalogue names of the columns the panel's transfer control prints, in order.
inline QStringList ColonnesDuTransfert(const TSXSkinImprimanteListe& APanneau, TCatalogueColonnes& ACatalogue)
{
    QStringList r;
    TSXSkinTransfert& t = *APanneau.OzmSelection;
    for (int32_t i = 0; i < t.ListeDeDestination.Count(); ++i)
        r << TInfosColonneImp::Get(ACatalogue, t.ListeDeDestination[i]).NomColonne;
    return r;
}

} // namespace orv::test
