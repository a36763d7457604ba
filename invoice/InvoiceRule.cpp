/*
 * Works out shipping, discount and total from the goods value. Both thresholds are exclusive: 50
 * still pays shipping, and 100 still has no discount taken off.
 */
#include "InvoiceRule.h"

namespace {

constexpr float FreeShippingThreshold = 50.0f;
constexpr float ShippingCharge = 3.5f;
constexpr double DiscountRate = 0.015;
constexpr float DiscountThreshold = 100.0f;

} // namespace

TInvoiceAmounts InvoiceAmounts(float GoodsValue)
{
    const float Shipping = GoodsValue > FreeShippingThreshold ? 0.0f : ShippingCharge;
    const float Discount = static_cast<float>(static_cast<double>(GoodsValue) * DiscountRate);
    // For 200 the discount is 3 and shipping 0, so the total is 197.
    const float Total = GoodsValue > DiscountThreshold
                            ? static_cast<float>(static_cast<double>(GoodsValue) - Discount + Shipping)
                            : static_cast<float>(static_cast<double>(GoodsValue) + Shipping);
    return {Shipping, Total, Discount};
}
