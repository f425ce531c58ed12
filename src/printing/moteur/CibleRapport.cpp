/*
 * Gives report targets their default behaviour and keeps one target per kind in a fixed array. The
 * base target describes a device without paper or pages, so a real one overrides the size, page
 * and canvas methods, while options and previews are passed on to the options object and the
 * report. Each finished page is filed in the target's document list under the name given by the
 * current printable. The list turns a kind into a slot, and saves or reads each target's options
 * under the key of its kind.
 */
#include "printing/moteur/CibleRapport.h"

#include "printing/moteur/Messages.h"
#include "printing/moteur/Rapport.h"
#include "printing/moteur/internal/SousArbreOptions.h"

#include "printing/dessin/ListeDocuments.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

TCibleRapport::TCibleRapport(TRapport& ARapport, Possede<TOptionsCible> AOptions)
    : FRapport(ARapport), FOptions(std::move(AOptions)), FListeDocuments(FairePossede<TListeDocuments>())
{
    // Options() dereferences this pointer without a test, so a null argument is replaced with
    // default options.
    if (!FOptions)
        FOptions = FairePossede<TOptionsCible>();
}

TCibleRapport::~TCibleRapport() = default;

QSize TCibleRapport::DonnerTaillePapier()
{
    return QSize(0, 0);
}

void TCibleRapport::RestaurerModeImprimante() {}

QSize TCibleRapport::DonnerTaillePage()
{
    return QSize(0, 0);
}

void TCibleRapport::AjouterPageAuDocument(int32_t ANumeroPage)
{
    // Stays empty when the report has no current printable; the page is still filed, under that
    // empty name.
    QString nom;
    if (TImprimable* imprimable = FRapport.ImprimableCourant())
        imprimable->NouveauDocument(ANumeroPage, nom);
    FListeDocuments->AjouterPage(nom, ANumeroPage, FRapport.Options().Orientation);
}

void TCibleRapport::LireOptions(const TProprietes& AProprietes)
{
    FOptions->LireProps(AProprietes);
}

void TCibleRapport::EcrireOptions(TProprietes& AProprietes) const
{
    FOptions->EcrireProps(AProprietes);
}

Possede<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur()
{
    return FairePossede<TConvertisseurUnitesImp>();
}

TPageEtCanevas TCibleRapport::CreerMetafileEtCanvas()
{
    // Both pointers are null, which makes GenererPages raise EInvalidOperation instead of drawing.
    return {};
}

bool TCibleRapport::LireConfigurationCible()
{
    return false;
}

void TCibleRapport::ConfigurerCible() {}

void TCibleRapport::OrienterCible(TPrinterOrientation AOrientation)
{
    (void)AOrientation;
}

void TCibleRapport::LancerApercu()
{
    // The pages stay in the report after this call, until LibererApercu releases them.
    FRapport.GenererPages();
}

void TCibleRapport::LibererApercu()
{
    FRapport.LibererPages();
}

// ---- the list

namespace {

// The slot of a kind, -1 for none.
int EmplacementCible(TypeCibleRapport ATypeCible)
{
    // Slots follow the order of the enumeration from the printer on: impCiblePDF is 3 - 1 = 2,
    // impCiblePublication 5 - 1 = 4, and impCibleAucune gives -1, which is refused. The bound 5
    // must stay equal to NombreEmplacements, which sizes the array.
    const int rang = static_cast<int>(ATypeCible) - static_cast<int>(TypeCibleRapport::impCibleImprimante);
    return rang >= 0 && rang < 5 ? rang : -1;
}

// The kinds that LireOptions and EcrireOptions go through; a kind left out here would keep its
// slot, but its options would be neither read nor saved.
constexpr TypeCibleRapport TypesAvecEmplacement[] = {
    TypeCibleRapport::impCibleImprimante, TypeCibleRapport::impCibleMail, TypeCibleRapport::impCiblePDF,
    TypeCibleRapport::impCibleICAL, TypeCibleRapport::impCiblePublication};

} // namespace

TListeCibleRapport::TListeCibleRapport() = default;

TListeCibleRapport::~TListeCibleRapport()
{
    Vider();
}

void TListeCibleRapport::Vider()
{
    for (auto& c : FCibles)
        c.reset();
}

TCibleRapport& TListeCibleRapport::AjouterCible(Possede<TCibleRapport> ACible, TypeCibleRapport ATypeCible)
{
    // Both checks come before the slot is touched, so a refused call leaves the target already
    // held in place. A null target raises the same exception as a kind without a slot.
    const int emplacement = EmplacementCible(ATypeCible);
    if (emplacement < 0 || !ACible)
        throw EArgumentException(QString::fromUtf8(KMsgTypeCibleSansEmplacement));
    // The assignment frees the previous target of that kind, so a pointer obtained earlier from
    // GetCible is no longer valid.
    FCibles[size_t(emplacement)] = std::move(ACible);
    return *FCibles[size_t(emplacement)];
}

TCibleRapport* TListeCibleRapport::GetCible(TypeCibleRapport ATypeCible) const
{
    const int emplacement = EmplacementCible(ATypeCible);
    return emplacement < 0 ? nullptr : FCibles[size_t(emplacement)].get();
}

void TListeCibleRapport::LireOptions(const TProprietes& AProps)
{
    for (TypeCibleRapport type : TypesAvecEmplacement) {
        TCibleRapport* cible = GetCible(type);
        const QString cle = CleOptions(type);
        // The sub-tree is requested only once its key is known to exist, so options saved before a
        // kind was used leave its target as it is.
        if (cible && AProps.ProprieteExiste(cle))
            cible->LireOptions(SousArbreExige(AProps, cle));
    }
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProps) const
{
    for (TypeCibleRapport type : TypesAvecEmplacement) {
        const TCibleRapport* cible = GetCible(type);
        if (!cible)
            continue;
        cible->EcrireOptions(SousArbrePourEcriture(AProps, CleOptions(type)));
    }
}

QString TListeCibleRapport::CleOptions(TypeCibleRapport ATypeCible)
{
    // These names are the saved format: renaming one would leave options already stored under the
    // old key unread. The e-mail key does not follow the pattern of the others.
    switch (ATypeCible) {
    case TypeCibleRapport::impCibleAucune: return QString();
    case TypeCibleRapport::impCibleImprimante: return QStringLiteral("OptionsCibleImprimante");
    case TypeCibleRapport::impCibleMail: return QStringLiteral("OptionsCibleMailImprimante");
    case TypeCibleRapport::impCiblePDF: return QStringLiteral("OptionsCiblePDF");
    case TypeCibleRapport::impCibleICAL: return QStringLiteral("OptionsCibleICAL");
    case TypeCibleRapport::impCiblePublication: return QStringLiteral("OptionsCiblePublication");
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return QString();
}

} // namespace orv
