#pragma once
// The configuration block of a base (apprenticeship-centre mode, establishment name), none when
// the base has none.

namespace orv {

class TBaseXi;
class TParametresConfiguration;

TParametresConfiguration* ConfigurationDeBase(const TBaseXi* ABaseXi);

} // namespace orv
