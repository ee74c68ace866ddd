#pragma once

// The commands of Reports > Fundraiser.

void RunIndividualSales();
void RunPaymentSummary();
void RunSalesMatrix();
