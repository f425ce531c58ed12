#pragma once
// The source data one display contributes to a mail-merge run: per display filter (selection,
// extraction, all) the numbers of the rows it yields and an object the display keeps with them.
// The displays of later screens derive from it and fill it (RemplirDonnees).

#include "core/objet/Interface.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TInfosPublipostageAffichage
{
public:
    explicit TInfosPublipostageAffichage(TypeMediaMessage AMediaMessage);
    virtual ~TInfosPublipostageAffichage() = default;
    TInfosPublipostageAffichage(const TInfosPublipostageAffichage&) = delete;
    TInfosPublipostageAffichage& operator=(const TInfosPublipostageAffichage&) = delete;

    // Fills the entry; answers whether it has data.
    virtual bool RemplirDonnees() = 0;
    virtual void SetDonneesPourFiltreAffichage(TypeFiltrageAffichage AFiltre, const std::vector<uint32_t>& ANumeros);
    // The entry owns the object from then on (a former one is freed).
    virtual void SetDataPourFiltreAffichage(TypeFiltrageAffichage AFiltre, Possede<TObject> AData);

    const std::vector<uint32_t>& GetDonneesPourFiltreAffichage(TypeFiltrageAffichage AFiltre) const;
    TObject* GetDataPourFiltreAffichage(TypeFiltrageAffichage AFiltre) const;

    TypeMediaMessage MediaMessage() const { return FMediaMessage; }
    // The filters the display has data for; all three at creation.
    const EnsFiltrageAffichage& Filtre() const { return FFiltre; }
    void SetFiltre(const EnsFiltrageAffichage& AFiltre) { FFiltre = AFiltre; }

private:
    TypeMediaMessage FMediaMessage;
    EnsFiltrageAffichage FFiltre;
    std::array<std::vector<uint32_t>, 3> FListDonnees;
    std::array<Possede<TObject>, 3> FListData;
};

} // namespace orv
