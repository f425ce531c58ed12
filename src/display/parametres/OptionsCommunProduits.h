#pragma once
// The options common to the maker's programs that these windows read, as the developer options
// dialog edits them. Until that dialog lands the program keeps the defaults; tests set them and
// put them back.

namespace orv {

struct TypeOptionsCommunProduits
{
    // The developer entries also need the internal-use setting of the machine.
    bool VerifRegistreMenuSarvex = true;
};

TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace orv
